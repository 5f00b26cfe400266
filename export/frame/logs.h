#pragma once
// The export program's two logs, the program's own names for the logs of ucl::program: "app", the
// plain log for the user, and "DEBUG", the detailed trace. A statement composes its text only
// when its log will write it, so a trace costs nothing while the debug log is off:
//
//   if (auto line = qmesprit::app_log().line()) line << "Exporting tool " << number;
//   if (auto line = qmesprit::debug_log().line()) line << "Select: " << qmesprit::utf8(sql);
//
// Wide texts reach the log file as UTF-8; narrow literals are written as they are. The option
// reader sets the logs up (ucl::program::read_options): every log lays its lines out behind the
// time prefix "$dd.$MM.$yyyy $hh:$mm:$ss ", the application log "app" without its name; the file
// receives the application log, or every log with debuglog.
#include "foundation/logs/logs.h"
#include "platform/logging/logging.h"
#include "platform/logging/utf8.h"

namespace qmesprit {

using ucl::logs::app_log;
using ucl::logs::app_log_name;
using ucl::logs::debug_log;
using ucl::logs::debug_log_name;
using ucl::logs::discard_logs;

// Wide text to stream into a log line: line << "Name: " << qmesprit::utf8(name).
using platform::logging::utf8;

}  // namespace qmesprit
