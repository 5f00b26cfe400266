/*
 * Helpers that read a current_record only through its virtual interface, plus the default
 * has_column. That default compares each column name exactly, in order.
 */
#include "export/rules/current_record.h"

namespace qmesprit {

platform::_variant_t read_record_field(std::wstring_view column, const current_record& record) {
  return record.value(column);
}

bool current_record::has_column(std::wstring_view column) const {
  const long columns = count();
  for (long i = 0; i < columns; ++i)
    if (name(i) == column) return true;
  return false;
}

bool field_exist(std::wstring_view column, const current_record& record) { return record.has_column(column); }

std::wstring tagged_field_text(const tag_lookup_spec& spec, const current_record& record) {
  const platform::_variant_t value = read_record_field(spec.column, record);
  // A NULL column reads as an empty variant, so the result is empty text without reaching
  // tagged_text.
  if (value.is_empty()) return {};
  return tagged_text(value.to_text(), spec);
}

}  // namespace qmesprit
