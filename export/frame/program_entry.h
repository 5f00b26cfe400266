#pragma once
// The export program from its argument vector to its end: log how it was started and on which
// system, read the options, run the one command, report its result, and report any failure that
// ends it early, of whatever kind, in the result dialog instead of ending without a word.
#include <string>
#include <vector>

#include "export/frame/app_settings.h"
#include "export/frame/program_window.h"
#include "export/frame/run_report.h"

namespace qmesprit {

// `arguments` begins with the program's own path. Returns when the result (or the failure) has
// been shown and dismissed, or skipped in a quiet run, with the program's exit status for a script
// that runs it: 0 when the export completed (with or without warnings) or /Config did its work, 1
// when the export failed or the program ended before it (a command line or configuration it cannot
// use, and /?, which it shows as such an end).
int run_program(const std::vector<std::string>& arguments, program_window& window, app_settings& settings,
                const export_run& run);

}  // namespace qmesprit
