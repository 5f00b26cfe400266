// Component fields: the positions of the tool's naming, cutting and holder parts and a few of
// their values, prepared with every component record from right to left.
// Placeholder rules: every field is empty until its rules are written.
#include "export/rules/tables/export_tables.h"

namespace qmesprit::rules {

void add_component_fields(table_builder& b) {
  b.field("NamingPos", none);
  b.field("CuttingPos", none);
  b.field("HolderPos", none);
  b.field("HolderDiameter", none);
  b.field("NamingTeeth", none);
  b.field("ShankDiameterPrePrecalc", none);
  b.field("ToolDiameter", none);
  b.field("ShankDiameterPrecalc", none);
  b.field("TurningToolType", none);
  b.field("InsertWidthPreCalc", none);
  b.field("LastMaskNr", none);
}

}  // namespace qmesprit::rules
