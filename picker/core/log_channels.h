#pragma once
// The picker's two log channels, the application channel "app" (which the foundation library
// writes to as well) and the debug channel "DEBUG". They live in the export program's logging kit
// (export/frame/logs.h), whose set-up the picker shares; a test may put a kit of its own in place.
// Write through a line object, which is empty when its channel writes nowhere, so nothing is
// composed then:
//
//   if (auto line = qmte::AppLog().line()) line << "Use PortName: " << port;
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "export/frame/logs.h"

namespace qmte {

inline constexpr std::string_view app_log_name = qmesprit::app_log_name;
inline constexpr std::string_view debug_log_name = qmesprit::debug_log_name;

platform::logging::log& AppLog();
platform::logging::log& DebugLog();

// Ends the kit's start-up cache. With a file, the application channel (and with `debug` every
// channel) writes its lines there behind the time prefix "$dd.$MM.$yyyy $hh:$mm:$ss "; without one
// no channel writes anywhere.
void set_up_logs(const std::optional<std::filesystem::path>& file, bool debug);

// Wide text as it goes into a log line (UTF-8).
std::string log_text(std::wstring_view text);
// A system message without its closing line break, for the middle of a log line.
std::string without_line_end(std::string text);

}  // namespace qmte
