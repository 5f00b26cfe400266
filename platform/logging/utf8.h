#pragma once
// Wide text streamed into a log line as UTF-8, the encoding of every log file:
//
//   if (auto line = log.line()) line << "Name: " << platform::logging::utf8{name};
#include <ostream>
#include <string_view>

namespace platform::logging {

struct utf8 {
  std::wstring_view text;
};
std::ostream& operator<<(std::ostream& out, utf8 wide);

}  // namespace platform::logging
