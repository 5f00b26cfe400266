/*
 * Tests the number fields of the export files and words the report line for one that does not
 * read.
 */
#include "addin/services/unreadable_numbers.h"

#include <cmath>

#include "platform/text/text.h"

namespace addin {

std::optional<double> whole_number(std::wstring_view text) {
  const std::optional<double> number = platform::text::parse_double(text);
  // "1e309" parses to infinity and is refused here like text that does not parse.
  if (!number || !std::isfinite(*number)) return std::nullopt;
  return number;
}

bool is_blank_field(std::wstring_view text) { return platform::text::trim_blanks(text).empty(); }

std::wstring unreadable_number_line(const std::wstring& named_by, const unreadable_number& number) {
  return named_by + L": " + number.column + L" \"" + number.text + L"\"";
}

}  // namespace addin
