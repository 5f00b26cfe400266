#pragma once
// Reading a record set's current row the way the programs read it: a NULL column as an empty value
// (0, false or empty text once converted), and whether a column is there at all.
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/com/variant.h"
#include "platform/db/ado.h"

namespace platform::ado {

// The value with NULL turned into an empty value.
_variant_t null_as_empty(_variant_t value);
// The column's value, NULL as empty; by name the column is found as GetItem finds it (without
// regard to case), and an unknown name or position raises GetItem's _com_error.
_variant_t value_or_empty(const Fields& fields, std::wstring_view name);
_variant_t value_or_empty(const Fields& fields, long index);

// The names of the row's columns, in their order.
std::vector<std::wstring> column_names(const Fields& fields);
// Whether a column has exactly this name. Letter case counts here, unlike in a look-up by name:
// a program asks this to learn which of two spellings a query gave a column.
bool has_column(std::span<const std::wstring> names, std::wstring_view name);
bool has_column(const Fields& fields, std::wstring_view name);

}  // namespace platform::ado
