/*
 * Converts between bytes and wide characters one to one, so byte 0xE9 widens to U+00E9 and narrows
 * back to 0xE9.
 */
#include "foundation/i18n/latin1.h"

namespace ucl::i18n {

std::wstring widen_latin1(std::string_view bytes) {
  std::wstring text;
  text.reserve(bytes.size());
  for (unsigned char b : bytes) text.push_back(static_cast<wchar_t>(b));
  return text;
}

std::string narrow_latin1(std::wstring_view text) {
  std::string bytes;
  bytes.reserve(text.size());
  // A negative character or one above 0xFF, such as U+20AC, becomes '?'.
  for (wchar_t c : text) bytes.push_back(c >= 0 && c <= 0xFF ? static_cast<char>(c) : '?');
  return bytes;
}

}  // namespace ucl::i18n
