/*
 * Chooses the value for LatheToolOrientation: a real entry in column 15 wins, with a letter code
 * mapped to its number, and column 84 is the fallback.
 */
#include "addin/import/row_conversions.h"

#include <string>

namespace addin {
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

// A text is numeric when it converts to a double, so "12" is never looked up as a code.
bool is_numeric(const std::wstring& text) {
  _variant_t ignored;
  return _variant_t(text).change_type(platform::VT_R8, ignored) == platform::S_OK;
}

}  // namespace

_variant_t lathe_orientation_value(const std::wstring& column15, const std::wstring& column84) {
  // Column 15 empty or "0" means no orientation was given there.
  if (column15.empty() || column15 == L"0") return _variant_t(column84);
  // For example, "Y-" yields 7, while "5" passes through unchanged.
  if (!is_numeric(column15))
    for (const auto& entry : orientation_codes)
      if (column15 == entry.code) return _variant_t(entry.number);
  return _variant_t(column15);
}

}  // namespace addin
