// Identity and general columns (1-21): the tool's type and style, its identifier and numbers,
// unit, spindle direction, coolant, flutes, custom settings and comment.
// Placeholder rules: every column is empty until its rules are written.
#include "export/rules/tables/export_tables.h"

namespace qmesprit::rules {

void add_identity_columns(table_builder& b) {
  b.field("Tool Style", none);
  b.field("Operation", none);
  b.field("ToolID", none);
  b.field("ToolNumber", none);
  b.field("ToolUnit", none);
  b.field("ToolMaterial", none);
  b.field("SpindleDirection", none);
  b.field("Coolant", none);
  b.field("SimulationColor", none);
  b.field("NumberOfFlutes", none);
  b.field("CustomSetting1", none);
  b.field("CustomSetting2", none);
  b.field("CustomSetting3", none);
  b.field("CustomSetting4", none);
  b.field("CustomSetting5", none);
  b.field("CustomSetting6", none);
  b.field("CustomSetting7", none);
  b.field("CustomSetting8", none);
  b.field("CustomSetting9", none);
  b.field("CustomSetting10", none);
  b.field("Comment", none);
}

}  // namespace qmesprit::rules
