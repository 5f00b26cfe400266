// The start-up line "Started as: ..." must not put the database password into the log file.
#include <algorithm>

#include "picker/settings/program_settings.h"
#include "platform/process/process.h"
#include "platform/text/text.h"

namespace qmte {
namespace {

constexpr std::string_view password_option = "QuillmarkUserPass";
constexpr std::string_view mask = "****";

// The option's name as written, without the dashes or slash in front and without "=value".
std::string_view option_name(std::string_view argument) {
  const auto start = argument.find_first_not_of("-/");
  if (start == 0 || start == std::string_view::npos) return {};
  argument.remove_prefix(start);
  return argument.substr(0, argument.find('='));
}

}  // namespace

std::string logged_command_line(const std::vector<std::string>& arguments) {
  std::vector<std::string> shown = arguments;
  for (std::size_t i = 1; i < shown.size(); ++i) {
    if (!platform::text::iequals(option_name(shown[i]), password_option)) continue;
    if (const auto equals = shown[i].find('='); equals != std::string::npos) {
      shown[i].replace(equals + 1, std::string::npos, mask);
    } else if (i + 1 < shown.size()) {
      shown[++i] = mask;
    }
  }
  return platform::process::display_command_line(shown);
}

}  // namespace qmte
