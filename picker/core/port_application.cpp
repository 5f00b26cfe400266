#include "picker/core/port_application.h"

#include "picker/core/log_channels.h"
#include "picker/core/option_text.h"
#include "picker/core/picker_messages.h"
#include "platform/file/file_lock.h"
#include "platform/process/process.h"
#include "platform/window/message_box.h"

namespace qmte {

bool ExecutePortApplication(const std::string& port_name, wchar_t letter, std::int32_t number, QWidget* owner) {
  const platform::process::argument_vector arguments{port_name, std::string{'/', static_cast<char>(letter)},
                                                     std::to_string(number)};
  const std::string command_line = platform::process::display_command_line(arguments);
  if (auto line = AppLog().line()) line << "Executing port application " << command_line;

  // Started from ESPRIT's import, the picker holds the export folder with it, and so does the
  // export: it writes the pair that import waits for instead of waiting for the import.
  platform::process::start_options options;
  platform::file::pass_on_shared_locks(options);
  const platform::process::start_result result = platform::process::run_and_wait(arguments, options);
  if (result.started) {
    if (auto line = AppLog().line()) line << "Port application executed successfully";
    return true;
  }
  if (auto line = AppLog().line()) line << "Failed to execute port application. Error: " << result.error;
  namespace window = platform::window;
  window::show_message_box({.text = picker_text("err_postprocess_create", {option_text(command_line)}),
                            .caption = picker_text("err_postprocess_create_title"),
                            .style = window::MB_OK | window::MB_ICONERROR,
                            .owner = owner});
  return false;
}

}  // namespace qmte
