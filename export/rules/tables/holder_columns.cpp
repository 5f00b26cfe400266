// Holder columns (43-58): the holder of a turning tool.
// Placeholder rules: every column is empty until its rules are written.
#include "export/rules/tables/export_tables.h"

namespace qmesprit::rules {

void add_holder_columns(table_builder& b) {
  b.field("HolderID", none);
  b.field("HolderType", none);
  b.field("HolderStyle", none);
  b.field("HolderLeadAngle", none);
  b.field("HolderHand", none);
  b.field("HolderDimensionE", none);
  b.field("HolderDimensionD", none);
  b.field("HolderDimensionC", none);
  b.field("HolderDimensionB", none);
  b.field("HolderDimensionA", none);
  b.field("HolderClearanceAngle", none);
  b.field("HolderClampStyle", none);
  b.field("HolderShankDiameter", none);
  b.field("HolderDimensionF", none);
  b.field("HolderBoringBarType", none);
  b.field("HolderComment", none);
}

}  // namespace qmesprit::rules
