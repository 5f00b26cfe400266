#pragma once
// Values of the host as text, as the add-in writes and reads them.
#include <string>
#include <string_view>

#include "platform/com/variant.h"

namespace addin {

// A whole number in decimal, a real number with "." and up to 15 significant digits (no grouping,
// no trailing zeros, whatever the locale), a text unchanged, an empty value as the empty text.
std::wstring value_text(const platform::_variant_t& value);

// Whether the text reads as a number, as the language's numeric test takes it: blanks around, a
// sign, digits with "." and an exponent (" 12", "-3.5", "1E3"; not "", "12a", "1,5" or "True").
bool reads_as_number(std::wstring_view text);

}  // namespace addin
