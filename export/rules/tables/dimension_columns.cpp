// Dimension columns (22-42): diameters, lengths, radii, angles, pitch and orientation.
// Placeholder rules: every column is empty until its rules are written.
#include "export/rules/tables/export_tables.h"

namespace qmesprit::rules {

void add_dimension_columns(table_builder& b) {
  b.field("ToolDiameter", none);
  b.field("ControlDiameter", none);
  b.field("ToolLength", none);
  b.field("ToolRadius", none);
  b.field("ToolTip", none);
  b.field("CornerRadius", none);
  b.field("CornerRadiusType", none);
  b.field("ToolAngle", none);
  b.field("TaperAngle", none);
  b.field("ChamferAngle", none);
  b.field("FluteLength", none);
  b.field("ThreadLength", none);
  b.field("ToolThickness", none);
  b.field("InnerDiameter", none);
  b.field("TipDiameter", none);
  b.field("TipDepth", none);
  b.field("ShankDiameter", none);
  b.field("HolderDiameter", none);
  b.field("OverallLength", none);
  b.field("Pitch", none);
  b.field("Orientation", none);
}

}  // namespace qmesprit::rules
