#pragma once
// How the user writes numbers: the decimal separator and the digit grouping of the user's regional
// settings. The picker shows the tool dimensions this way and reads typed dimensions with either
// this separator or ".". It never changes the process locale.
#include <optional>
#include <string>
#include <string_view>

namespace qmdb {

struct number_format {
  wchar_t decimal_point = L'.';
  wchar_t thousands_separator = L',';
  std::string grouping{};  // as numpunct gives it: each char a group size, the last one repeating; "" no grouping
};

// The format of the user's locale (the environment's, LC_ALL / LC_NUMERIC / LANG), or the plain C
// format when the environment names no usable locale.
number_format user_number_format();

// The value as a stream with that format writes a double by default: six significant digits, no
// trailing zeros, exponent form for very large and small values, the integer digits grouped.
std::wstring format_number(double value, const number_format& format);

// A typed decimal number: digits with at most one decimal point, written as "." or as the format's
// decimal separator, optional sign and exponent, blanks around. Nothing when the text is no number.
std::optional<double> parse_number(std::wstring_view text, const number_format& format);

}  // namespace qmdb
