#include "shapegen/program/shape_numbers.h"

#include <algorithm>
#include <charconv>

#include "platform/text/text.h"

namespace shapegen {
namespace {

constexpr int decimals = 6;

std::string fixed_decimals(float v, bool digit_before_point) {
  // "d.dddddde±x": the seven significant digits of the Single and its decimal exponent.
  std::string text = platform::text::format_double(v, std::chars_format::scientific, 6);
  const bool negative = text.front() == '-';
  if (negative) text.erase(0, 1);
  const std::size_t e = text.find('e');
  std::string digits = text.substr(0, 1) + text.substr(2, e - 2);
  int exponent = 0;
  std::from_chars(text.data() + e + 1 + (text[e + 1] == '+'), text.data() + text.size(), exponent);

  // Lay the digits out so that `point` digits stand before the decimal point and one digit
  // beyond the sixth decimal decides the rounding.
  int point = exponent + 1;
  if (point < 0) {
    digits.insert(0, static_cast<std::size_t>(-point), '0');
    point = 0;
  }
  const std::size_t wanted = static_cast<std::size_t>(point + decimals);
  if (digits.size() < wanted + 1) digits.append(wanted + 1 - digits.size(), '0');
  const bool round_up = digits[wanted] >= '5';
  digits.resize(wanted);
  if (round_up) {
    std::size_t i = digits.size();
    while (i > 0 && digits[i - 1] == '9') digits[--i] = '0';
    if (i == 0) {
      digits.insert(0, 1, '1');
      ++point;
    } else {
      ++digits[i - 1];
    }
  }

  const auto whole = static_cast<std::size_t>(point);
  const std::size_t first_digit = std::min(digits.find_first_not_of('0'), digits.size());
  std::string result;
  if (negative && first_digit < digits.size()) result += '-';  // never a negative zero
  if (first_digit < whole) result.append(digits, first_digit, whole - first_digit);
  else if (digit_before_point) result += '0';
  result += '.';
  result.append(digits, whole);
  return result;
}

}  // namespace

std::string FormatDxfNumber(float v) { return fixed_decimals(v, false); }

std::string FormatGeoNumber(float v) { return fixed_decimals(v, true); }

float RadToDeg(float a) { return static_cast<float>(static_cast<double>(a) * 180.0 / 3.14159265358979); }

}  // namespace shapegen
