// Influence fields: the tool's shifts and turning angle summed over its components, prepared
// with every component record from left to right.
// Placeholder rules: every field is empty until its rules are written.
#include "export/rules/tables/export_tables.h"

namespace qmesprit::rules {

void add_influence_fields(table_builder& b) {
  b.field("CurSumArcInfluence", none);
  b.field("CurXInfluence", none);
  b.field("CurZInfluence", none);
  b.field("CurXChange", none);
  b.field("ToolShiftX", none);
  b.field("CurZChange", none);
  b.field("ToolShiftZ", none);
  b.field("SumArcInfluence", none);
}

}  // namespace qmesprit::rules
