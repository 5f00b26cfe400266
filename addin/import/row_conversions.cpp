#include "addin/import/row_conversions.h"

#include <charconv>
#include <string>

namespace qmaddin {
namespace {

using platform::_variant_t;

// The lathe orientation codes of column 15 and the numbers they stand for ("Y-" is 7, "Y+" 6).
struct orientation_code {
  std::wstring_view code;
  short number;
};
constexpr orientation_code orientation_codes[] = {
    {L"1V", 11}, {L"2V", 12}, {L"3V", 13}, {L"4V", 14}, {L"1H", 15}, {L"2H", 16}, {L"3H", 17}, {L"4H", 18},
    {L"A", 23},  {L"RA", 24}, {L"Z+", 1},  {L"Z-", 2},  {L"X-", 3},  {L"X+", 4},  {L"Y-", 7},  {L"Y+", 6},
};

bool is_numeric(const std::wstring& text) {
  _variant_t ignored;
  return _variant_t(text).change_type(platform::VT_R8, ignored) == platform::S_OK;
}

}  // namespace

_variant_t LatheOrientationValue(const std::wstring& column15, const std::wstring& column84) {
  if (column15.empty() || column15 == L"0") return _variant_t(column84);
  if (!is_numeric(column15))
    for (const auto& entry : orientation_codes)
      if (column15 == entry.code) return _variant_t(entry.number);
  return _variant_t(column15);
}

double LeadingNumber(std::wstring_view text) {
  // The longest start of the form [sign] digits [. digits] [e|d [sign] digits], after blanks.
  std::size_t i = text.find_first_not_of(L" \t");
  if (i == std::wstring_view::npos) return 0;
  std::string number;
  const auto is_digit = [&](std::size_t at) { return at < text.size() && text[at] >= L'0' && text[at] <= L'9'; };
  const auto take_digits = [&] {
    std::size_t taken = 0;
    for (; is_digit(i); ++i, ++taken) number += static_cast<char>(text[i]);
    return taken;
  };
  if (text[i] == L'-') number += '-';
  if (text[i] == L'+' || text[i] == L'-') ++i;
  std::size_t mantissa = take_digits();
  if (i < text.size() && text[i] == L'.') {
    number += '.';
    ++i;
    mantissa += take_digits();
  }
  if (mantissa == 0) return 0;
  if (i < text.size() && std::wstring_view(L"eEdD").find(text[i]) != std::wstring_view::npos) {
    std::size_t j = i + 1;
    const bool negative = j < text.size() && text[j] == L'-';
    if (j < text.size() && (text[j] == L'+' || text[j] == L'-')) ++j;
    if (is_digit(j)) {
      number += negative ? "e-" : "e";
      i = j;
      take_digits();
    }
  }
  double value = 0;
  const auto result = std::from_chars(number.data(), number.data() + number.size(), value);
  return result.ec == std::errc() ? value : 0;
}

}  // namespace qmaddin
