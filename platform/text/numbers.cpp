/*
 * Turns numbers into text with std::to_chars and back with std::from_chars, which ignore the
 * locale. Also holds a lenient reader for the number a field starts with, and rounding of ties to
 * the even neighbour.
 */
#include <cmath>

#include "platform/text/text.h"

namespace platform::text {

std::string format_double(double value, std::chars_format style, int precision) {
  char buffer[512];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, style, precision);
  if (result.ec != std::errc{}) return std::isnan(value) ? "nan" : (value < 0 ? "-inf" : "inf");
  return std::string(buffer, result.ptr);
}

std::optional<double> parse_double(std::string_view text) {
  text = trim_blanks(text);
  // std::from_chars takes a leading '-' but not '+', so one '+' is dropped here; only one is, so
  // "++1" fails.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  if (text.empty()) return std::nullopt;
  double value = 0;
  const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
  // Trailing text after the number, as in "12 mm", fails the whole parse rather than yielding 12.
  if (result.ec != std::errc{} || result.ptr != text.data() + text.size()) return std::nullopt;
  return value;
}

std::optional<long long> parse_integer(std::string_view text) {
  text = trim_blanks(text);
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  if (text.empty()) return std::nullopt;
  long long value = 0;
  const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
  if (result.ec != std::errc{} || result.ptr != text.data() + text.size()) return std::nullopt;
  return value;
}

double leading_number(std::string_view text) {
  std::string number;
  bool digits = false, point = false, exponent = false;
  for (const char c : text) {
    // Blanks are skipped anywhere, even inside the number, so "1 2" reads as 12.
    if (c == ' ' || c == '\t') continue;
    if (c >= '0' && c <= '9') {
      digits = true;
    } else if ((c == '+' || c == '-') && (number.empty() || number.back() == 'e')) {
    } else if (c == '.' && !point && !exponent) {
      point = true;
    } else if ((c == 'e' || c == 'E' || c == 'd' || c == 'D') && digits && !exponent) {
      exponent = true;
      number += 'e';
      continue;
    } else {
      break;
    }
    number += c;
  }
  while (!number.empty() && (number.back() == 'e' || number.back() == '+' || number.back() == '-')) number.pop_back();
  const auto value = digits ? parse_double(number) : std::nullopt;
  return value.value_or(0.0);
}

// Numbers are ASCII, so their UTF-8 form reads the same; any other character stops or fails the
// parse there as it would in the wide text.
std::optional<double> parse_double(std::wstring_view text) { return parse_double(wide_to_utf8(text)); }

std::optional<long long> parse_integer(std::wstring_view text) { return parse_integer(wide_to_utf8(text)); }

double leading_number(std::wstring_view text) { return leading_number(wide_to_utf8(text)); }

double round_half_even(double value) {
  const double below = std::floor(value);
  const double fraction = value - below;
  if (fraction > 0.5) return below + 1.0;
  if (fraction < 0.5) return below;
  // A tie goes to the even neighbour: 2.5 gives 2, 3.5 gives 4, and -2.5 (floor -3, odd) gives -2.
  return std::fmod(below, 2.0) == 0.0 ? below : below + 1.0;
}

}  // namespace platform::text
