// The start-up line "Started as: ..." must not put the database password into the log file.
#include "picker/settings/program_settings.h"
#include "platform/process/process.h"

namespace qmte {

std::string logged_command_line(const std::vector<std::string>& arguments) {
  return platform::process::display_command_line_masked(arguments, "QuillmarkUserPass");
}

}  // namespace qmte
