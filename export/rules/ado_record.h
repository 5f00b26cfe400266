#pragma once
// The current record of an ADO record set: its field collection follows the set as it moves, so
// one adapter serves every row.
#include <optional>
#include <vector>

#include "export/rules/current_record.h"
#include "platform/db/ado.h"

namespace qmesprit {

class ado_record : public current_record {
 public:
  // A missing field collection raises E_POINTER on first use, as a null interface would.
  explicit ado_record(platform::ado::FieldsPtr fields) : fields_(std::move(fields)) {}

  long count() const override;
  std::wstring name(long index) const override;
  platform::_variant_t value(long index) const override;
  platform::_variant_t value(std::wstring_view column) const override;
  bool has_column(std::wstring_view column) const override;

 private:
  const platform::ado::Fields& fields() const;

  platform::ado::FieldsPtr fields_;
  // A record set keeps its columns while it moves: their names are read once.
  mutable std::optional<std::vector<std::wstring>> names_;
};

}  // namespace qmesprit
