// Insert columns (59-75): the insert (cutting part) of a turning tool. The insert shape of tool
// type 16 classifies the insert by the tool angle and the insert's length, nose and corner radius,
// and warns when it fits no class.
#include "export/rules/tables/export_tables.h"

namespace qmesprit::rules {

void add_insert_columns(table_builder& b) {
  const types turning{15, 16, 17, 18, 19};

  b.field("InsertID", none);
  b.alt(turning, col("Cutting UNr"));

  b.field("InsertEdgeLength", none);
  b.alt(turning, col("Cutting CLength"));

  b.field("InsertType", none);
  b.alt(types{8, 16}, if_(col("Naming CRadius") > 0, 0, 3));
  b.alt(types{15, 17}, 2);
  b.alt(types{18, 19}, 8);

  b.field("InsertThickness", none);
  b.alt(turning, col("Cutting NeckDia"));

  // A round insert: its length is about twice its corner radius.
  const auto round_insert =
      fabs(real(col("Cutting CLength")) - 2.0 * col("Cutting CRadius")) < 0.1 * col("Cutting CLength");
  b.field("InsertShape", none);
  b.alt(types{16},
        if_(self["ToolAngle"] == 90.0, 1,
            if_(self["ToolAngle"] == 60.0 && insert_shape_check(col("Cutting ZNose"), col("Cutting CLength")), 2,
                if_(fabs(sin((self["ToolAngle"] * rules_pi) / 180.0) * col("Cutting CLength") - col("Cutting ZNose")) <
                        0.1 * col("Cutting CLength"),
                    3,
                    if_(self["ToolAngle"] > 60.0 && real(col("Cutting CLength")) < col("Cutting ZNose"), 8,
                        if_(round_insert, 12,
                            warn(format(localized("warn_insert_geometry"), col("ToolNr"), self["ToolAngle"],
                                        col("Cutting CLength"), col("Cutting ZNose")))))))));
  b.alt(types{15, 17}, if_(round_insert, 18, 17));
  b.alt(types{18}, 8);
  b.alt(types{19}, 15);

  b.field("InsertTolerance", none);
  b.alt(turning, 0);

  b.field("InsertCrossSectionType", none);
  b.alt(turning, 0);

  b.field("InsertSize", none);
  b.alt(types{15, 17}, col("Cutting CWidth"));

  b.field("InsertHand", none);
  b.alt(types{15, 17, 18, 19}, if_(col("Cutting Sense") == 3, 2, 1));

  b.field("InsertDimensionY", none);
  b.alt(types{19}, (real(component["InsertWidthPreCalc"]) - col("Cutting ZNose")) / 2.0);

  b.field("InsertDimensionX", none);
  b.alt(types{19}, self["InsertDimensionY"]);

  b.field("InsertComment", none);
  b.alt(turning, text(col("Cutting Description")) + " - " + col("Cutting Design") + " - " + col("Cutting Sort"));

  b.field("ToolFilletRadius", none);
  b.field("ToolAngle1", none);

  b.field("InsertWidth", none);
  b.alt(types{15, 17, 18}, col("Cutting CWidth"));
  b.alt(types{19}, component["InsertWidthPreCalc"]);

  b.field("InsertLength", none);

  b.field("TouchOffAngle", none);
  b.alt(turning, 0);
}

}  // namespace qmesprit::rules
