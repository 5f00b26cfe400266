// Turning columns (76-85): orientation on the lathe, nose compensation and relief angles.
// Placeholder rules: every column is empty until its rules are written.
#include "export/rules/tables/export_tables.h"

namespace qmesprit::rules {

void add_turning_columns(table_builder& b) {
  b.field("LatheToolOrientationAngle", none);
  b.field("SideReliefAngle", none);
  b.field("ReliefAngle", none);
  b.field("ToolNoseCompensation", none);
  b.field("ToolAngle0", none);
  b.field("MiniBoringL2", none);
  b.field("MiniBoringL1", none);
  b.field("MiniBoringL0", none);
  b.field("MiniBoringH", none);
  b.field("LatheToolOrientation", none);
}

}  // namespace qmesprit::rules
