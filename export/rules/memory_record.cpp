/*
 * Holds a record's named values in a vector, in the order they were added. set and find match
 * names ignoring letter case by a linear scan. Reads by index go through at, and reads by name go
 * through find; a bad position or an unknown name raises item_not_found, and a found value is
 * passed through null_as_empty before it is returned.
 */
#include "export/rules/memory_record.h"

#include "platform/db/errors.h"
#include "platform/db/field_values.h"
#include "platform/text/text.h"

namespace qmesprit {

// The first case-insensitive match wins: setting "dmc" on a record holding "DMC" replaces that
// value but keeps the stored name "DMC".
memory_record& memory_record::set(const std::wstring& name, platform::_variant_t value) {
  for (column& c : columns_) {
    if (platform::text::iequals(c.first, name)) {
      c.second = std::move(value);
      return *this;
    }
  }
  columns_.emplace_back(name, std::move(value));
  return *this;
}

memory_record& memory_record::append(const std::wstring& name, platform::_variant_t value) {
  columns_.emplace_back(name, std::move(value));
  return *this;
}

const memory_record::column* memory_record::find(std::wstring_view name) const {
  for (const column& c : columns_)
    if (platform::text::iequals(c.first, name)) return &c;
  return nullptr;
}

// The bounds are tested on the signed index before the cast to size_t, so -1 raises instead of
// wrapping to a huge position.
const memory_record::column& memory_record::at(long index) const {
  if (index < 0 || index >= count()) platform::db::raise(platform::db::face::ado, platform::db::fault::item_not_found);
  return columns_[static_cast<std::size_t>(index)];
}

std::wstring memory_record::name(long index) const { return at(index).first; }

platform::_variant_t memory_record::value(long index) const { return platform::ado::null_as_empty(at(index).second); }

platform::_variant_t memory_record::value(std::wstring_view column) const {
  const memory_record::column* found = find(column);
  if (!found) platform::db::raise(platform::db::face::ado, platform::db::fault::item_not_found, column);
  return platform::ado::null_as_empty(found->second);
}

}  // namespace qmesprit
