/*
 * Thin wrappers over the platform's column access, fixing how a NULL or missing value reads for
 * the picker.
 */
#include "picker/db/fields.h"

#include "platform/db/field_values.h"

namespace qmdb {

bool has_field(const platform::ado::Fields& fields, std::wstring_view name) {
  return platform::ado::has_column(fields, name);
}

platform::_variant_t field_value(const platform::ado::Fields& fields, std::wstring_view name) {
  return platform::ado::value_or_empty(fields, name);
}

std::int32_t field_long(const platform::ado::Fields& fields, std::wstring_view name) {
  const platform::_variant_t value = field_value(fields, name);
  // An empty value, which is how a NULL column arrives, becomes 0 before to_int is tried.
  return value.is_empty() ? 0 : value.to_int();
}

std::wstring field_text(const platform::ado::Fields& fields, std::wstring_view name) {
  const platform::_variant_t value = field_value(fields, name);
  // An empty value becomes an empty string, so callers need no separate NULL check.
  return value.is_empty() ? std::wstring() : value.to_text();
}

// The picture lives in a column with this fixed name; a NULL picture comes back as an empty value.
platform::_variant_t field_drawing(const platform::ado::Fields& fields) { return field_value(fields, L"Drawing"); }

}  // namespace qmdb
