/*
 * Reads the current row's fields with NULL turned into an empty variant. Lists the column names in
 * their order. Tests for a column by exact name, either over a list already gathered by
 * column_names or by walking the Fields themselves.
 */
#include "platform/db/field_values.h"

#include <algorithm>

namespace platform::ado {

// A non-NULL value is moved into the result; NULL gives a default-constructed, empty variant.
_variant_t null_as_empty(_variant_t value) { return value.is_null() ? _variant_t() : std::move(value); }

_variant_t value_or_empty(const Fields& fields, std::wstring_view name) {
  return null_as_empty(fields.GetItem(name)->GetValue());
}

_variant_t value_or_empty(const Fields& fields, long index) { return null_as_empty(fields.GetItem(index)->GetValue()); }

std::vector<std::wstring> column_names(const Fields& fields) {
  std::vector<std::wstring> names;
  const long count = fields.Count();
  for (long i = 0; i < count; ++i) names.push_back(fields.GetItem(i)->Name());
  return names;
}

bool has_column(std::span<const std::wstring> names, std::wstring_view name) {
  return std::ranges::find(names, name) != names.end();
}

bool has_column(const Fields& fields, std::wstring_view name) {
  const long count = fields.Count();
  for (long i = 0; i < count; ++i)
    if (fields.GetItem(i)->Name() == name) return true;
  return false;
}

}  // namespace platform::ado
