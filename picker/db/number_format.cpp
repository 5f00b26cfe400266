/*
 * Reads the locale's decimal separator and digit grouping, and converts doubles to and from text
 * in that format without changing the process locale. format_number groups the leading run of
 * digits of the plain text and swaps the '.' after it; parse_number maps the separator back to '.'
 * before parsing.
 */
#include "picker/db/number_format.h"

#include <climits>
#include <locale>
#include <stdexcept>

#include "platform/text/text.h"

namespace qmdb {

number_format user_number_format() {
  try {
    // A locale named by the environment that cannot be made throws std::runtime_error, which the
    // fallback below catches.
    const std::locale user("");
    const auto& punctuation = std::use_facet<std::numpunct<wchar_t>>(user);
    return {punctuation.decimal_point(), punctuation.thousands_sep(), punctuation.grouping()};
  } catch (const std::runtime_error&) {
    return {L'.', L',', ""};
  }
}

namespace {

// Inserts the separator into a run of integer digits as the grouping says.
std::wstring grouped(std::wstring digits, const number_format& format) {
  if (format.grouping.empty() || format.thousands_separator == 0) return digits;
  std::size_t group_index = 0;
  std::size_t size = static_cast<unsigned char>(format.grouping[0]);
  std::size_t end = digits.size();
  // Walks from the right, one group at a time; the last group size keeps repeating because
  // group_index stops at the end, and 0 or CHAR_MAX ends the grouping. With "\3", "1234567"
  // becomes "1,234,567"; with "\3\2" it becomes "12,34,567".
  while (size > 0 && size < end && size != static_cast<unsigned char>(CHAR_MAX)) {
    end -= size;
    digits.insert(end, 1, format.thousands_separator);
    if (group_index + 1 < format.grouping.size()) size = static_cast<unsigned char>(format.grouping[++group_index]);
  }
  return digits;
}

}  // namespace

std::wstring format_number(double value, const number_format& format) {
  const std::wstring plain =
      platform::text::ansi_to_wide(platform::text::format_double(value, std::chars_format::general, 6));
  const std::size_t digits_start = plain.find_first_of(L"0123456789");
  if (digits_start == std::wstring::npos) return plain;  // inf, nan
  const std::size_t digits_end = plain.find_first_not_of(L"0123456789", digits_start);
  std::wstring text =
      plain.substr(0, digits_start) + grouped(plain.substr(digits_start, digits_end - digits_start), format);
  if (digits_end != std::wstring::npos) {
    std::wstring rest = plain.substr(digits_end);
    // Only a '.' right after the integer digits is replaced, so exponent text stays as it is: with
    // ',' as decimal point, '.' as separator and grouping "\3", 12345.5 becomes "12.345,5".
    if (rest.front() == L'.') rest.front() = format.decimal_point;
    text += rest;
  }
  return text;
}

std::optional<double> parse_number(std::wstring_view text, const number_format& format) {
  std::string plain;
  plain.reserve(text.size());
  for (const wchar_t c : text) {
    // Tested before the ASCII check, so a non-ASCII decimal separator is still accepted.
    if (c == format.decimal_point) {
      plain += '.';
    } else if (c < 0x80) {
      plain += static_cast<char>(c);
    } else {
      return std::nullopt;
    }
  }
  // Only what a typed number holds; the parser would also take "inf" or hexadecimal text.
  if (plain.find_first_not_of("0123456789.+-eE \t") != std::string::npos) return std::nullopt;
  return platform::text::parse_double(plain);
}

}  // namespace qmdb
