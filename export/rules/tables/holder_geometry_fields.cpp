// Holder geometry fields: the dimensions of a turning tool's holder, prepared on its holder
// component's record.
// Placeholder rules: every field is empty until its rules are written.
#include "export/rules/tables/export_tables.h"

namespace qmesprit::rules {

void add_holder_geometry_fields(table_builder& b) {
  b.field("TurningHolderType", none);
  b.field("HolderDimensionAB", none);
  b.field("HolderDimensionC", none);
  b.field("HolderDimensionD", none);
  b.field("HolderA3", none);
  b.field("HolderA4", none);
  b.field("HolderDn", none);
  b.field("HolderG3", none);
  b.field("HolderAbsXi", none);
  b.field("HolderB1", none);
  b.field("HolderB2", none);
  b.field("HolderCRad", none);
  b.field("HolderAi", none);
  b.field("HolderDimensionA", none);
}

}  // namespace qmesprit::rules
