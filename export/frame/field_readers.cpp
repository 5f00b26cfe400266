/*
 * Reads single columns of the current record. Every reader goes through field_value, which turns
 * NULL into empty before any conversion, so a NULL column reads as 0, false or empty text.
 */
#include "export/frame/field_readers.h"

namespace qmesprit {

platform::_variant_t field_value(std::wstring_view name, const platform::ado::FieldsPtr& fields) {
  if (!fields) throw platform::_com_error(platform::E_POINTER);
  platform::_variant_t value = fields->GetItem(name)->GetValue();
  if (value.is_null()) value.Clear();
  return value;
}

std::int32_t field_as_int(std::wstring_view name, const platform::ado::FieldsPtr& fields) {
  return field_value(name, fields).to_int();
}

bool field_as_bool(std::wstring_view name, const platform::ado::FieldsPtr& fields) {
  return field_value(name, fields).to_bool();
}

std::wstring field_as_text(const tag_lookup_spec& spec, const platform::ado::FieldsPtr& fields) {
  const platform::_variant_t value = field_value(spec.column, fields);
  // A NULL column returns empty text here and never reaches tagged_text.
  if (value.is_empty()) return {};
  return tagged_text(value.to_text(), spec);
}

}  // namespace qmesprit
