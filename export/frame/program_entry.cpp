/*
 * Runs the program's one command inside a single catch-all. run_command logs the start, reads the
 * options, shows the window unless the run is quiet, and runs the export. run_program turns any
 * failure that escapes into a fatal report and sets the exit status.
 */
#include "export/frame/program_entry.h"

#include "export/frame/frame_messages.h"
#include "export/frame/logs.h"
#include "export/frame/options.h"
#include "foundation/errors/checked_retcode.h"
#include "foundation/errors/error_text.h"
#include "foundation/utils/platform_info.h"
#include "platform/text/text.h"

namespace qmesprit {
namespace {

void log_platform() {
  try {
    const std::string line_text = ucl::utils::os_version_line(ucl::utils::platform_info());
    if (auto line = app_log().line()) line << line_text;
  } catch (const ucl::win32_retcode& failure) {
    if (auto line = app_log().line())
      line << "Cannot retrieve platform info. Error: " << ucl::errors::last_error_text(failure.code());
  }
}

void run_command(const std::vector<std::string>& arguments, program_window& window, app_settings& settings,
                 const export_run& run) {
  if (auto line = app_log().line()) line << "Started as: " << command_line_for_log(arguments);
  log_platform();
  parse_options(arguments, settings);
  window.set_title(frame_text("title"));
  if (auto line = debug_log().line()) line << "Win32GUI initialized";
  if (!settings.quiet_mode) window.show();
  // /Config runs no export; its run ends here once the options have been read.
  if (settings.mode != mode_config) run_export_and_report(settings, window, run);
}

}  // namespace

int run_program(const std::vector<std::string>& arguments, program_window& window, app_settings& settings,
                const export_run& run) {
  bool ended_early = false;
  try {
    run_command(arguments, window, settings, run);
  } catch (...) {
    ended_early = true;
    report_fatal_error(failure_text(std::current_exception()), window);
  }
  if (auto line = app_log().line()) line << "Finished.\n\n";
  // A run that ended by throwing, /? included, exits 1, as does an export whose status is failed.
  // Warnings still exit 0.
  return ended_early || settings.export_status == status_failed ? 1 : 0;
}

}  // namespace qmesprit
