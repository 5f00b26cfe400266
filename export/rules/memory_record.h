#pragma once
// A record held in memory: named values in column order, for tests and tools without a database.
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "export/rules/current_record.h"

namespace qmesprit {

class memory_record : public current_record {
 public:
  using column = std::pair<std::wstring, platform::_variant_t>;

  memory_record() = default;
  memory_record(std::initializer_list<column> columns) : columns_(columns) {}

  // Replaces the first column of that name (any letter case), or appends one.
  memory_record& set(const std::wstring& name, platform::_variant_t value);

  long count() const override { return static_cast<long>(columns_.size()); }
  std::wstring name(long index) const override;
  platform::_variant_t value(long index) const override;
  platform::_variant_t value(std::wstring_view column) const override;

 private:
  const column* find(std::wstring_view name) const;
  const column& at(long index) const;

  std::vector<column> columns_;
};

}  // namespace qmesprit
