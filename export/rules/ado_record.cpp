#include "export/rules/ado_record.h"

namespace qmesprit {
namespace {

platform::_variant_t null_as_empty(platform::_variant_t value) {
  return value.is_null() ? platform::_variant_t() : std::move(value);
}

}  // namespace

const platform::ado::Fields& ado_record::fields() const {
  if (!fields_) throw platform::_com_error(platform::E_POINTER);
  return *fields_;
}

long ado_record::count() const { return fields().Count(); }

std::wstring ado_record::name(long index) const { return fields().GetItem(index)->Name(); }

platform::_variant_t ado_record::value(long index) const {
  return null_as_empty(fields().GetItem(index)->GetValue());
}

platform::_variant_t ado_record::value(std::wstring_view column) const {
  return null_as_empty(fields().GetItem(column)->GetValue());
}

bool ado_record::has_column(std::wstring_view column) const {
  if (!names_) {
    std::vector<std::wstring> names;
    const long columns = count();
    for (long i = 0; i < columns; ++i) names.push_back(name(i));
    names_ = std::move(names);
  }
  for (const std::wstring& name : *names_)
    if (name == column) return true;
  return false;
}

}  // namespace qmesprit
