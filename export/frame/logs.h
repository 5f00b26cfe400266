#pragma once
// The export program's two logs, the program's own names for the logs of ucl::program: "app", the
// plain log for the user, and "DEBUG", the detailed trace. A statement composes its text only
// when its log will write it, so a trace costs nothing while the debug log is off:
//
//   if (auto line = qmesprit::app_log().line()) line << "Exporting tool " << number;
//   if (auto line = qmesprit::debug_log().line()) line << "Select: " << qmesprit::utf8(sql);
//
// Wide texts reach the log file as UTF-8; narrow literals are written as they are.
#include <filesystem>
#include <ostream>
#include <string_view>

#include "foundation/logs/logs.h"
#include "platform/logging/logging.h"
#include "platform/logging/utf8.h"

namespace qmesprit {

using ucl::logs::app_log;
using ucl::logs::app_log_name;
using ucl::logs::debug_log;
using ucl::logs::debug_log_name;
using ucl::logs::discard_logs;

// Writes wide text into a narrow log stream as UTF-8 and returns the stream for further text.
std::ostream& write_wide_to_log(std::ostream& out, std::wstring_view text);

// Wide text to stream into a log line: line << "Name: " << qmesprit::utf8(name).
using platform::logging::utf8;

// Sets up the export program's file logging once the options are known: every log lays its lines
// out behind the time prefix "$dd.$MM.$yyyy $hh:$mm:$ss ", the application log "app" without its
// name; the file receives the application log, or every log when `all_logs`
// (ucl::logs::log_to_file).
void init_logs(const std::filesystem::path& log_file, bool all_logs);

}  // namespace qmesprit
