/*
 * Runs the export, times it and builds one message from the post-steps' texts, the tool count and
 * the status text. Whether the run completed is read from the settings' export status after the
 * export returns, so the post-steps follow what the export recorded there. The output folder's
 * turn is released before any dialog appears. The dialog is skipped only for a clean completion in
 * quiet mode, while a fatal error always shows it.
 */
#include "export/frame/run_report.h"

#include <chrono>

#include "export/frame/after_export.h"
#include "export/frame/frame_messages.h"
#include "export/frame/logs.h"

namespace qmesprit {
namespace {

// A run with warnings counts as completed here; every other status takes the error texts in
// status_text and result_caption.
bool completed(const app_settings& settings) {
  return settings.export_status == status_completed || settings.export_status == status_warnings;
}

std::wstring status_text(const app_settings& settings) {
  switch (settings.export_status) {
    case status_completed: return frame_text("res_export_ok");
    case status_warnings: return frame_text("res_export_warn") + settings.warnings.str();
    // For an error, the warnings gathered before the failure come ahead of the error text, so they
    // stay in the message.
    default: return frame_text("res_export_errmsg") + settings.warnings.str() + settings.error_text;
  }
}

std::wstring result_caption(const app_settings& settings) {
  switch (settings.export_status) {
    case status_completed: return frame_text("title");
    case status_warnings: return frame_text("warning");
    default: return frame_text("error");
  }
}

}  // namespace

void run_export_and_report(app_settings& settings, program_window& window, const export_run& run) {
  const auto started = std::chrono::steady_clock::now();
  std::unique_ptr<output_folder_turn> turn = run(settings);
  // Whole milliseconds, as the run-time clock counts them: a run under 1 ms took 0 s.
  const auto elapsed =
      std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started);
  // Example: 2345 ms logs 2.345, since dividing by 1000.0 keeps the milliseconds as a fraction of
  // a second.
  if (auto line = app_log().line()) line << "Export completed. Elapsed time: " << elapsed.count() / 1000.0;

  std::wstring message;
  if (completed(settings)) {
    // The texts these steps return lead the message, ahead of the tool count and the status.
    message += run_post_process(settings);
    message += copy_file_to_output(settings);
  }
  // Not held while the result waits for a person.
  turn.reset();
  message += frame_text("res_tools_exported", {std::to_wstring(settings.tool_count)});
  message += status_text(settings);
  if (auto line = app_log().line()) line << "Completed with result: \n" << utf8(message) << "\n";

  // Quiet mode hides only a clean completion; a run with warnings or an error still shows the
  // window and the dialog.
  if (settings.export_status == status_completed && settings.quiet_mode) {
    if (auto line = app_log().line()) line << "Quiet clean complete";
    return;
  }
  window.show();
  // The caption is never empty here, so lay_out_result_dialog never falls back to the window's
  // title for a run's result.
  window.show_result({message, result_caption(settings), program_icon_id});
}

void report_fatal_error(const std::wstring& message, program_window& window) {
  if (auto line = app_log().line()) line << "Fatal error: " << utf8(message);
  window.show();
  window.show_result({message, frame_text("error"), program_icon_id});
}

}  // namespace qmesprit
