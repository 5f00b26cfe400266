#pragma once
// The lathe orientation of a row, which the import makes itself rather than leaving it to the host.
#include <string>
#include <string_view>

#include "platform/com/variant.h"

namespace addin {

// Column 15 when it holds neither the empty text nor "0": a numeric text as it is, an orientation
// code ("1V" ... "4V", "1H" ... "4H", "A", "RA", "Z+", "Z-", "X-", "X+", "Y-", "Y+", exactly as
// written) as its number, any other text as it is, for the host to refuse. Otherwise column 84.
platform::_variant_t lathe_orientation_value(const std::wstring& column15, const std::wstring& column84);

}  // namespace addin
