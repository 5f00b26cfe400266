#pragma once
// The byte-for-character conversion that resource defaults, ids and culture names go through:
// byte b is character U+00bb and back. Keys and culture names are plain ASCII in practice, so the
// conversion never depends on a code page or locale.
#include <string>
#include <string_view>

namespace ucl::i18n {

std::wstring widen_latin1(std::string_view bytes);
// A character above U+00FF has no byte of its own and becomes '?'.
std::string narrow_latin1(std::wstring_view text);

}  // namespace ucl::i18n
