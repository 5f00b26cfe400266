/*
 * Case-insensitive folding and comparison for ASCII and the Latin-1 letters of wide text, plus an
 * ASCII-only fold for narrow text; every other character passes through unchanged.
 */
#include <algorithm>

#include "platform/text/text.h"

namespace platform::text {

wchar_t fold_case(wchar_t c) {
  // 32 is the distance from each capital to its small letter in ASCII and Latin-1 alike: L'Ä' 0xC4
  // becomes L'ä' 0xE4.
  if (c >= L'A' && c <= L'Z') return static_cast<wchar_t>(c + 32);
  // Latin-1 capitals À..Þ except the multiplication sign.
  if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return static_cast<wchar_t>(c + 32);
  return c;
}

std::wstring fold_case(std::wstring_view text) {
  std::wstring out(text);
  for (auto& c : out) c = fold_case(c);
  return out;
}

std::string fold_case(std::string_view text) {
  std::string out(text);
  // Only A..Z change; bytes of 0x80 and above, such as UTF-8 or ANSI letters, stay as they are.
  for (auto& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
  return out;
}

std::wstring to_upper(std::wstring_view text) {
  std::wstring out(text);
  // ß 0xDF and ÿ 0xFF lie outside the range and stay small.
  for (auto& c : out) {
    // Latin-1 small letters à..þ except the division sign.
    if ((c >= L'a' && c <= L'z') || (c >= 0xE0 && c <= 0xFE && c != 0xF7)) c = static_cast<wchar_t>(c - 32);
  }
  return out;
}

bool iequals(std::wstring_view a, std::wstring_view b) {
  // Sizes are compared first, so std::equal never reads past the end of b.
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [](wchar_t x, wchar_t y) { return fold_case(x) == fold_case(y); });
}

bool iequals(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
           return lower(x) == lower(y);
         });
}

}  // namespace platform::text
