/*
 * Both after-export steps report failure the same way: failed_step lowers the run's outcome to
 * warnings and hands the message text back, so empty text from either step means it was skipped or
 * succeeded. run_post_process also turns any exception from splitting or starting the command into
 * such a text.
 */
#include "export/frame/after_export.h"

#include <filesystem>
#include <system_error>

#include "export/frame/command_line_split.h"
#include "export/frame/frame_messages.h"
#include "export/frame/logs.h"
#include "platform/file/path_text.h"
#include "platform/process/process.h"
#include "platform/text/text.h"

namespace qmesprit {
namespace {

namespace fs = std::filesystem;

// Sets the outcome only to status_warnings, never to status_failed; the text passes through
// unchanged.
std::wstring failed_step(app_settings& settings, std::wstring text) {
  settings.export_status = status_warnings;
  return text;
}

}  // namespace

std::wstring run_post_process(app_settings& settings) {
  if (settings.post_process_cmd.empty()) return {};
  try {
    const std::vector<std::string> arguments = split_command_line(settings.post_process_cmd);
    // An empty vector from a blank command counts as a start failure. Only `started` decides
    // success, so a program that starts and then exits non-zero still gives empty text.
    if (!arguments.empty() && platform::process::run_and_wait(arguments).started) return {};
    return failed_step(settings,
                       frame_text("err_postprocess_create", {platform::text::utf8_to_wide(settings.post_process_cmd)}));
  } catch (...) {
    return failed_step(settings, frame_text("err_postprocess_throw"));
  }
}

std::wstring copy_file_to_output(app_settings& settings) {
  if (settings.copy_file.empty()) return {};
  std::error_code not_there;
  // Both checks use the error_code overload, so a path that cannot be examined counts as absent.
  // An unreadable source skips the step silently, and an unexaminable target lets the copy be
  // tried.
  if (!fs::exists(settings.copy_source, not_there) || fs::exists(settings.copy_target, not_there)) return {};
  std::error_code failure;
  // copy_file with default options fails rather than overwrite if the target appeared after the
  // check, and that failure is logged and reported like any other.
  if (fs::copy_file(settings.copy_source, settings.copy_target, failure)) return {};
  if (auto line = app_log().line())
    line << "Cannot copy " << settings.copy_source.string() << " to " << settings.copy_target.string() << ": "
         << failure.message();
  return failed_step(settings, frame_text("err_copy_file", {platform::file::path_to_text(settings.copy_source),
                                                            platform::file::path_to_text(settings.copy_target),
                                                            platform::text::utf8_to_wide(failure.message())}));
}

}  // namespace qmesprit
