// Cutting-data columns: one row of the cutting-data file per cutting-data record.
// Placeholder rules: every column is empty until its rules are written.
#include "export/rules/tables/export_tables.h"

namespace qmesprit::rules {

void add_kb_integration_fields(table_builder& b) {
  b.field("Standard", none);
  b.field("Esprit-Class", none);
  b.field("Esprit-Condition", none);
  b.field("Esprit-Operation", none);
  b.field("Tool", none);
  b.field("Esprit-Mat1", none);
  b.field("Esprit-Mat2", none);
  b.field("Esprit-Mat3", none);
  b.field("units", none);
  b.field("CalcStyle", none);
  b.field("Diam.", none);
  b.field("ae", none);
  b.field("ZDepth", none);
  b.field("Flutes", none);
  b.field("pitch", none);
  b.field("Vc", none);
  b.field("Feed/fl.", none);
  b.field("Comment", none);
}

}  // namespace qmesprit::rules
