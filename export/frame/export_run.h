#pragma once
// The export itself: for the tool, tool list or machine that the settings name, open the database
// and the two output files, read the tools with their components and cutting data, and drive the
// export rules tool by tool: the tool row, the shape, the cutting-data rows, and last the transfer
// mark, set only when the tool's shape is in place (or none was wanted).
// Everything the run has to report ends in the settings: status, tool count, warnings, error text.
#include <memory>
#include <string>

#include "export/frame/app_settings.h"
#include "export/frame/output_folder_turn.h"
#include "export/rules/export_definitions.h"

namespace qmesprit {

// Raises nothing. A tool the rules reject is skipped with a warning (status 3); any other failure
// ends the run with status 1 and its text. A tool that several tool records name (several naming
// or cutting parts, a tool listed twice) is exported, shaped, marked and counted once. The current
// directory is the output directory while the run lasts. Returns the output folder's turn, which
// the run took before it changed anything there, for the caller to hold through the steps after
// the export; nothing when the run ended before it had the turn.
std::unique_ptr<output_folder_turn> run_export(app_settings& settings);
// The same with the rule tables of the caller's.
std::unique_ptr<output_folder_turn> run_export(app_settings& settings, const export_definitions::table_rules& rules);

// Logs "Error while exporting: " and the text, and ends the run's outcome as failed with that text.
void report_export_error(app_settings& settings, const std::wstring& text);

}  // namespace qmesprit
