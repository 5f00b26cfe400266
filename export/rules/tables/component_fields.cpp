// Component fields: the positions of the tool's naming, cutting and holder parts and a few of
// their values, prepared with every component record from right to left (highest position first).
// A field without the recompute mark keeps the value of the first record on which its condition
// holds, so "the first part below the naming part" is the nearest one.
#include <cmath>

#include "export/rules/tables/export_tables.h"

namespace qmesprit::rules {

void add_component_fields(table_builder& b) {
  b.field("NamingPos", when(bool_(col("NameGiving"))), col("Pos"));

  b.field("CuttingPos", when(bool_(col("Cutter"))), col("Pos"));

  b.field("HolderPos", none);
  b.alt(types{15, 16, 17, 18, 19, 22, 23, 24},
        when(ready(self["CuttingPos"]) && int_(col("Pos")) < self["CuttingPos"] && int_(col("MaskNr")) == 15),
        col("Pos"));

  b.field("HolderDiameter",
          when(ready(self["NamingPos"]) && int_(col("Pos")) < self["NamingPos"] && in(int_(col("MaskNr")), {9, 8, 5}) &&
               (col("DMC") > 0.0 || col("DMConflict") > 0.0)),
          if_(col("DMC") > 0.0, col("DMC"), col("DMConflict")));

  b.field("NamingTeeth", when(ready(self["NamingPos"])), col("Teeth"));

  // A negative neck diameter is a size relative to the tool diameter (ShankDiameterPrecalc).
  b.field(
      "ShankDiameterPrePrecalc", when(ready(self["NamingPos"])),
      if_(col("NeckDia") < 0.0, (col("NeckDia") * 2.0) + if_(col("AdjDMVal") != 0.0, col("AdjDMVal"), col("DMC")),
          if_(col("NeckDia") != 0.0, col("NeckDia"), if_(col("DMConflict") != 0.0, col("DMConflict"), col("DMC")))));

  b.field("ToolDiameter", none);
  b.alt(types{11}, when(col("AdjDMVal") > 0), col("AdjDMVal"));
  b.replace_default(when(int_(col("MaskNr")) < 16 && !in(int_(col("MaskNr")), {11, 12}) &&
                         !bool_(col("MeasurePoint")) && (col("AdjDMVal") != 0.0 || col("DMC") != 0.0)),
                    if_(col("AdjDMVal") != 0.0, col("AdjDMVal"), col("DMC")));

  b.field("ShankDiameterPrecalc", when(ready(self["ToolDiameter"]) && ready(self["ShankDiameterPrePrecalc"])),
          if_(self["ShankDiameterPrePrecalc"] < 0.0, real(self["ShankDiameterPrePrecalc"]) + self["ToolDiameter"],
              self["ShankDiameterPrePrecalc"]));

  b.field("TurningToolType", none);
  b.alt(types{15, 16, 17, 18, 19}, when(ready(self["HolderPos"]) && int_(col("Pos")) == self["HolderPos"]),
        if_(in(int_(col("MatchM1")), {65622, 66452}), "outside",
            if_(in(int_(col("MatchM1")), {66266, 66459}), "inside",
                if_(col("DMMin") > 0.0, if_(col("DMMax") > 0.0, "axial", "inside"), "outside"))));

  // The width of a 60-degree insert from its nose, unless its length already fits the nose.
  const double root_of_three = std::sqrt(3.0);
  b.field("InsertWidthPreCalc", none);
  b.alt(types{19}, when(ready(self["CuttingPos"]) && int_(col("Pos")) == self["CuttingPos"]),
        if_(fabs((2.0 * col("ZNose")) - (root_of_three * col("Length"))) > 0.1, (2.0 * col("ZNose")) / root_of_three,
            col("Length")));

  b.field("LastMaskNr", col("MaskNr")).recompute_on_every_record();
}

}  // namespace qmesprit::rules
