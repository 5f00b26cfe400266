/*
 * Implements current_record over an ADO field collection. Every read goes through fields(), which
 * raises E_POINTER when the collection is missing. Values come from value_or_empty, so NULL reads
 * as empty, and the column names for has_column are read once and kept.
 */
#include "export/rules/ado_record.h"

#include "platform/db/field_values.h"

namespace qmesprit {

const platform::ado::Fields& ado_record::fields() const {
  if (!fields_) throw platform::_com_error(platform::E_POINTER);
  return *fields_;
}

long ado_record::count() const { return fields().Count(); }

std::wstring ado_record::name(long index) const { return fields().GetItem(index)->Name(); }

platform::_variant_t ado_record::value(long index) const { return platform::ado::value_or_empty(fields(), index); }

platform::_variant_t ado_record::value(std::wstring_view column) const {
  return platform::ado::value_or_empty(fields(), column);
}

bool ado_record::has_column(std::wstring_view column) const {
  if (!names_) names_ = platform::ado::column_names(fields());
  return platform::ado::has_column(*names_, column);
}

}  // namespace qmesprit
