// Holder geometry fields: the dimensions of a turning tool's holder, prepared once, on the record
// of its holder part. The choices here yield variants, so a chosen column passes on as stored.
#include "export/rules/tables/export_tables.h"

namespace qmesprit::rules {

void add_holder_geometry_fields(table_builder& b) {
  // 1 for an outside or axial holder, 10 for an inside one.
  b.field("TurningHolderType", if_(component["TurningToolType"] == "outside" || component["TurningToolType"] == "axial",
                                   vconst(1), if_(component["TurningToolType"] == "inside", vconst(10), empty)));
  b.field("HolderDimensionAB", if_(self["TurningHolderType"] == 1, or_else(col("MatchSize1"), col("DMConflict")),
                                   if_(self["TurningHolderType"] == 10, vconst(0), empty)));
  b.field("HolderDimensionC", if_(col("AdjZVal") != 0.0, col("AdjZVal"), col("Zinfluence")));
  b.field("HolderDimensionD",
          if_(int_(self["TurningHolderType"]) == 1, vconst(0),
              if_(int_(self["TurningHolderType"]) == 10, or_else(col("MatchSize1"), col("DMConflict")), empty)));
  b.field("HolderA3", col("ZNose"));
  b.field("HolderA4", col("CArc"));
  b.field("HolderDn", col("NeckDia"));
  b.field("HolderG3", col("UseLength"));
  b.field("HolderAbsXi", fabs(col("XInfluence")));
  b.field("HolderB1", col("CMainArc"));
  b.field("HolderB2", col("CFreeArc"));
  b.field("HolderCRad", col("CRadius"));
  b.field("HolderAi", if_(col("AdjArcVal") == 0, col("ArcInfluence"), col("AdjArcVal")));
  b.field("HolderDimensionA", if_(in(int_(col("MatchM1")), {66266, 66459}),
                                  if_(self["HolderG3"] == 0, self["HolderDimensionAB"] * 2.0, self["HolderG3"]),
                                  self["HolderDimensionAB"]));
}

}  // namespace qmesprit::rules
