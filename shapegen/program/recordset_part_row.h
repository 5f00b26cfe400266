#pragma once
// The current row of a DAO record set as the part record reads it.
#include "platform/db/dao.h"
#include "shapegen/geometry/part_record.h"

namespace shapegen {

// A database value as a part column: Null and Empty as Null, Yes/No as bool, whole numbers,
// floating and currency values as double, text as text. Raises TypeMismatch for binary data.
column_value to_column_value(const platform::_variant_t& value);

class recordset_part_row final : public part_row {
 public:
  explicit recordset_part_row(const platform::dao::Recordset& parts) : parts_(parts) {}
  // The column of the set's current row; the set raises its own errors (no current record,
  // item not found).
  column_value column(std::string_view name) const override;

 private:
  const platform::dao::Recordset& parts_;
};

}  // namespace shapegen
