#pragma once
// The report of a run: the export itself, the steps after it, the result in the application log
// and in the result dialog; and the report of a failure that ends the program early.
#include <functional>
#include <memory>
#include <string>

#include "export/frame/app_settings.h"
#include "export/frame/output_folder_turn.h"
#include "export/frame/program_window.h"

namespace qmesprit {

// The export that the report runs and times; it records its outcome in the settings and returns
// the output folder's turn it holds, or nothing.
using export_run = std::function<std::unique_ptr<output_folder_turn>(app_settings&)>;

// Runs the export; after one that completed (with or without warnings) runs the post-process
// command and copies the configured file, within the export's turn of the output folder: no other
// export or import replaces the pair that the post-process reads. Lets go of the turn, logs
// "Completed with result: " and the message; shows the result dialog over the shown main window,
// unless the export completed without warnings and QuietMode is set ("Quiet clean complete"). The
// dialog's caption says how the run ended: the program's title, "Warning" or "Error".
void run_export_and_report(app_settings& settings, program_window& window, const export_run& run);

// Logs "Fatal error: " and the message, shows the main window whatever QuietMode says, and shows
// the message in the result dialog captioned "Error".
void report_fatal_error(const std::wstring& message, program_window& window);

}  // namespace qmesprit
