#include "picker/db/fields.h"

namespace qmdb {

bool has_field(const platform::ado::Fields& fields, std::wstring_view name) {
  const long count = fields.Count();
  for (long i = 0; i < count; ++i)
    if (fields.GetItem(i)->Name() == name) return true;
  return false;
}

platform::_variant_t field_value(const platform::ado::Fields& fields, std::wstring_view name) {
  platform::_variant_t value = fields.GetItem(name)->GetValue();
  if (value.is_null()) value.Clear();
  return value;
}

std::int32_t field_long(const platform::ado::Fields& fields, std::wstring_view name) {
  const platform::_variant_t value = field_value(fields, name);
  return value.is_empty() ? 0 : value.to_int();
}

std::wstring field_text(const platform::ado::Fields& fields, std::wstring_view name) {
  const platform::_variant_t value = field_value(fields, name);
  return value.is_empty() ? std::wstring() : value.to_text();
}

platform::_variant_t field_drawing(const platform::ado::Fields& fields) { return field_value(fields, L"Drawing"); }

}  // namespace qmdb
