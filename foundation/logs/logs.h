#pragma once
// The two logs the export program and the tool picker write, over the logging kit: "app", the
// plain log for the user, and "DEBUG", the detailed trace. Until the options are read their lines
// wait in the kit's cache; then log_to_file sends them to the log file, or discard_logs drops them.
//
//   if (auto line = ucl::logs::app_log().line()) line << "Started as: " << command_line;
#include <filesystem>
#include <string_view>

#include "platform/logging/logging.h"

namespace ucl::logs {

inline constexpr std::string_view app_log_name = "app";
inline constexpr std::string_view debug_log_name = "DEBUG";

// The two logs of the kit in force, created on first use.
platform::logging::log& app_log();
platform::logging::log& debug_log();

// Which logs' lines begin with the time prefix "$dd.$MM.$yyyy $hh:$mm:$ss ".
enum class timed_logs { every_log, application_log };

// Sets up the file logging once the options are known: every log, present and future, lays its
// lines out as "[name] " + message + line feed, except that the application log carries no name
// prefix, and the `timed` logs put the time prefix in front. The file receives the application
// log, or every log when `all_logs`. Lines logged before this call are written now, in their
// order. The file is opened for appending for each line and never truncated.
void log_to_file(const std::filesystem::path& file, bool all_logs, timed_logs timed,
                 std::string_view application_log = app_log_name);

// Ends the start-up cache without a destination, for a run that asked for no log: the waiting lines
// are dropped and no later statement composes any text.
void discard_logs();

}  // namespace ucl::logs
