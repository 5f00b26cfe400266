// Shape-extension columns (104-127): thread, shank, tip, radius, insert and mounting values.
// Placeholder rules: every column is empty until its rules are written.
#include "export/rules/tables/export_tables.h"

namespace qmesprit::rules {

void add_shape_extension_columns(table_builder& b) {
  b.field("ThreadPerUnit", none);
  b.field("MountingOrientation", none);
  b.field("TipAngle", none);
  b.field("ShankAngle", none);
  b.field("ShankBottomLength", none);
  b.field("ShankTopDiameter", none);
  b.field("ShankType", none);
  b.field("ShankExtension", none);
  b.field("TopRadius", none);
  b.field("SlotMillType", none);
  b.field("BottomRadius", none);
  b.field("InsertHeight", none);
  b.field("ICDiameter", none);
  b.field("DiamondAngle", none);
  b.field("BottomClearance", none);
  b.field("OrientationAngle", none);
  b.field("NumberOfInserts", none);
  b.field("CuttingLength", none);
  b.field("BoringBarType", none);
  b.field("ChamferShape", none);
  b.field("TipLength", none);
  b.field("ToolUpperDiameter", none);
  b.field("ThreadAngle", none);
  b.field("ThreadType", none);
}

}  // namespace qmesprit::rules
