/*
 * Splits a key-separator-value line and gives the part that is asked for.
 */
#include "makelist/core/line_value.h"

namespace makelist {

std::wstring GetLineValue(std::wstring_view line, line_part part) {
  // The whole line is searched for "=" before ":" is tried, so "a:b=c" has the key "a:b" and the
  // value "c".
  std::size_t separator = line.find(L'=');
  if (separator == std::wstring_view::npos) separator = line.find(L':');
  if (separator == std::wstring_view::npos) return {};
  const std::wstring_view value = line.substr(separator + 1);
  switch (part) {
    case line_part::key: return std::wstring(line.substr(0, separator));
    case line_part::raw: return std::wstring(value);
    case line_part::quoted: {
      // The quote must follow the separator at once: "FileVersion:\"2.0\"" gives 2.0, while a
      // space before the quote or a missing closing quote gives the empty text.
      if (value.empty() || value.front() != L'"') return {};
      const std::size_t closing = value.find(L'"', 1);
      if (closing == std::wstring_view::npos) return {};
      return std::wstring(value.substr(1, closing - 1));
    }
  }
  return {};
}

}  // namespace makelist
