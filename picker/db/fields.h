#pragma once
// Reading one column of a record set's current row by its exact name. A NULL column reads as an
// empty value, 0 or an empty text; failures of the database pass out as platform::_com_error.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/com/variant.h"
#include "platform/db/ado.h"

namespace qmdb {

// Whether the row has a column of exactly that name (letter case counts).
bool has_field(const platform::ado::Fields& fields, std::wstring_view name);
// The value; NULL comes back as an empty value.
platform::_variant_t field_value(const platform::ado::Fields& fields, std::wstring_view name);
std::int32_t field_long(const platform::ado::Fields& fields, std::wstring_view name);
std::wstring field_text(const platform::ado::Fields& fields, std::wstring_view name);
// The stored tool picture, column "Drawing".
platform::_variant_t field_drawing(const platform::ado::Fields& fields);

}  // namespace qmdb
