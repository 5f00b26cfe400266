#pragma once
// The picker's two log channels, the picker's names for the logs of the program frame: the
// application channel "app" (which the foundation library writes to as well) and the debug
// channel "DEBUG". A test may put a logging kit of its own in place. Write through a line object,
// which is empty when its channel writes nowhere, so nothing is composed then:
//
//   if (auto line = qmte::AppLog().line()) line << "Use PortName: " << port;
#include <string>
#include <string_view>

#include "foundation/logs/logs.h"
#include "platform/com/com_error.h"
#include "platform/system/system_message.h"

namespace qmte {

using ucl::logs::app_log_name;
using ucl::logs::debug_log_name;

inline platform::logging::log& AppLog() { return ucl::logs::app_log(); }
inline platform::logging::log& DebugLog() { return ucl::logs::debug_log(); }

// Wide text as it goes into a log line (UTF-8).
std::string log_text(std::wstring_view text);
// A COM error as a log line tells it: the description the failing object left (empty without one).
std::string log_text(const platform::_com_error& error);
// A system message without its closing line break, for the middle of a log line.
using platform::without_line_end;

}  // namespace qmte
