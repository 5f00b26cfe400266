// Influence fields: the tool's shifts and turning angle summed over its components, prepared with
// every component record from left to right (lowest position first). Every field is recomputed on
// each component that is not a measuring point, so a field reads its own table's values of the
// component before; a component's angle turns only the components after it.
#include "export/rules/tables/export_tables.h"

namespace qmesprit::rules {

void add_influence_fields(table_builder& b) {
  const auto not_a_measure_point = when(!bool_(col("MeasurePoint")));

  b.field("CurSumArcInfluence", not_a_measure_point,
          if_(ready(self["SumArcInfluence"]), real(self["SumArcInfluence"]), 0.0))
      .recompute_on_every_record();

  b.field("CurXInfluence", not_a_measure_point, if_(col("AdjXVal") == 0.0, real(col("XInfluence")), col("AdjXVal")))
      .recompute_on_every_record();

  b.field("CurZInfluence", not_a_measure_point, if_(col("AdjZVal") == 0.0, real(col("ZInfluence")), col("AdjZVal")))
      .recompute_on_every_record();

  b.field("CurXChange", not_a_measure_point,
          (cos((self["CurSumArcInfluence"] * rules_pi) / 180.0) * self["CurXInfluence"]) +
              (sin((self["CurSumArcInfluence"] * rules_pi) / 180.0) * self["CurZInfluence"]))
      .recompute_on_every_record();

  b.field("ToolShiftX", not_a_measure_point,
          if_(ready(self["ToolShiftX"]), real(self["ToolShiftX"]), 0.0) + self["CurXChange"])
      .recompute_on_every_record();

  b.field("CurZChange", not_a_measure_point,
          (cos((self["CurSumArcInfluence"] * rules_pi) / 180.0) * self["CurZInfluence"]) -
              (sin((self["CurSumArcInfluence"] * rules_pi) / 180.0) * self["CurXInfluence"]))
      .recompute_on_every_record();

  b.field("ToolShiftZ", not_a_measure_point,
          if_(ready(self["ToolShiftZ"]), real(self["ToolShiftZ"]), 0.0) + self["CurZChange"])
      .recompute_on_every_record();

  // The holder of a turning tool does not turn the tool; without a holder found nothing turns it.
  b.field("SumArcInfluence", not_a_measure_point,
          self["CurSumArcInfluence"] + if_(ready(component["HolderPos"]) && col("Pos") != component["HolderPos"],
                                           if_(col("AdjArcVal") == 0.0, real(col("ArcInfluence")), col("AdjArcVal")),
                                           0.0))
      .recompute_on_every_record();
}

}  // namespace qmesprit::rules
