#pragma once
// Conversions of tool-file fields that the import makes itself rather than leaving them to the
// host: the lathe orientation of a row and the leading number of a text.
#include <string>
#include <string_view>

#include "platform/com/variant.h"

namespace qmaddin {

// Column 15 when it holds neither the empty text nor "0": a numeric text as it is, an orientation
// code ("1V" ... "4V", "1H" ... "4H", "A", "RA", "Z+", "Z-", "X-", "X+", "Y-", "Y+", exactly as
// written) as its number, any other text as it is, for the host to refuse. Otherwise column 84.
platform::_variant_t LatheOrientationValue(const std::wstring& column15, const std::wstring& column84);

// The number the text begins with ("." the decimal point whatever the locale); 0 when it begins
// with none.
double LeadingNumber(std::wstring_view text);

}  // namespace qmaddin
