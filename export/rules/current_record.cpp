#include "export/rules/current_record.h"

namespace qmesprit {

platform::_variant_t read_record_field(std::wstring_view column, const current_record& record) {
  return record.value(column);
}

bool field_exist(std::wstring_view column, const current_record& record) {
  const long count = record.count();
  for (long i = 0; i < count; ++i)
    if (record.name(i) == column) return true;
  return false;
}

}  // namespace qmesprit
