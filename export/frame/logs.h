#pragma once
// The export program's two logs over the platform logging kit: "app", the plain log for the user,
// and "DEBUG", the detailed trace. A statement composes its text only when its log will write it,
// so a trace costs nothing while the debug log is off:
//
//   if (auto line = qmesprit::app_log().line()) line << "Exporting tool " << number;
//   if (auto line = qmesprit::debug_log().line()) line << "Select: " << qmesprit::utf8(sql);
//
// Wide texts reach the log file as UTF-8; narrow literals are written as they are.
#include <filesystem>
#include <ostream>
#include <string_view>

#include "platform/logging/logging.h"
#include "platform/logging/utf8.h"

namespace qmesprit {

inline constexpr std::string_view app_log_name = "app";
inline constexpr std::string_view debug_log_name = "DEBUG";

// The two logs, created on first use.
platform::logging::log& app_log();
platform::logging::log& debug_log();

// Writes wide text into a narrow log stream as UTF-8 and returns the stream for further text.
std::ostream& write_wide_to_log(std::ostream& out, std::wstring_view text);

// Wide text to stream into a log line: line << "Name: " << qmesprit::utf8(name).
using platform::logging::utf8;

// Sets up the export program's file logging once the options are known: every log, present and
// future, lays its lines out as "[name] " + message + line feed behind the time prefix
// "$dd.$MM.$yyyy $hh:$mm:$ss ", except that the application log "app" carries no name prefix. The
// file receives the application log, or every log when `all_logs`. Messages logged before this
// call are written now, in their order. The file is opened for appending for each message and
// never truncated.
void init_logs(const std::filesystem::path& log_file, bool all_logs);

// The tool picker's form: the same, but the application log is the one `application_log` names
// and only its lines carry the time prefix.
void init_logs(const std::filesystem::path& log_file, bool all_logs, std::string_view application_log);

// Ends the start-up cache without a destination, for a run that asked for no log: the waiting
// messages are dropped and no later statement composes any text.
void discard_logs();

}  // namespace qmesprit
