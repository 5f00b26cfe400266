// Insert columns (59-75): the insert of a turning tool.
// Placeholder rules: every column is empty until its rules are written.
#include "export/rules/tables/export_tables.h"

namespace qmesprit::rules {

void add_insert_columns(table_builder& b) {
  b.field("InsertID", none);
  b.field("InsertEdgeLength", none);
  b.field("InsertType", none);
  b.field("InsertThickness", none);
  b.field("InsertShape", none);
  b.field("InsertTolerance", none);
  b.field("InsertCrossSectionType", none);
  b.field("InsertSize", none);
  b.field("InsertHand", none);
  b.field("InsertDimensionY", none);
  b.field("InsertDimensionX", none);
  b.field("InsertComment", none);
  b.field("ToolFilletRadius", none);
  b.field("ToolAngle1", none);
  b.field("InsertWidth", none);
  b.field("InsertLength", none);
  b.field("TouchOffAngle", none);
}

}  // namespace qmesprit::rules
