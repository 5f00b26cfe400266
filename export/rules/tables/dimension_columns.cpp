// Dimension columns (22-42): diameters, lengths, radii, angles, pitch and orientation, mostly from
// the tool's naming or cutting part by tool type. ToolTip also leaves the tip length in scratch1
// for TipDepth; Orientation uses scratch2 for the code it tests.
#include "export/rules/tables/export_tables.h"

namespace qmesprit::rules {

void add_dimension_columns(table_builder& b) {
  b.field("ToolDiameter", none);
  b.alt(types{2, 3, 5, 6, 13}, component["ToolDiameter"]);
  b.alt(types{11}, if_(col("Naming AdjDMVal") > 0, col("Naming AdjDMVal"), col("Naming DMC")));
  // the larger of nose and cutting diameter, compared in single precision
  b.alt(types{10}, if_(col("Naming DMC") > 0.0,
                       if_(col("Naming DMNose") >= single(col("Naming DMC")), col("Naming DMNose"), col("Naming DMC")),
                       col("Naming DMNose")));
  b.alt(types{15, 16, 17, 18, 19}, col("Cutting ZNose"));
  b.replace_default(if_(col("Naming AdjDMVal") == 0.0, col("Naming DMC"), col("Naming AdjDMVal")));

  b.field("ControlDiameter", none);
  b.alt(types{11}, if_(ready(component["ToolDiameter"]), component["ToolDiameter"], col("Naming DMC")));

  b.field("ToolLength", none);
  b.alt(types{15, 16, 17, 18, 19}, empty);
  b.replace_default(if_(col("Naming AdjZVal") == 0, col("Naming ZInfluence"), col("Naming AdjZVal")));

  b.field("ToolRadius", none);
  b.alt(types{6, 7, 8, 10, 13}, col("Cutting CRadius"));
  b.alt(types{12}, -real(col("Cutting CRadius")));

  // The tip length of a point of diameter DMC and point angle CArc (at least 20 degrees), at most
  // the cutting length; a text with four decimals.
  b.field("ToolTip", none);
  b.alt(
      types{2, 3},
      assign(scratch1,
             if_(assign(scratch2,
                        (real(col("Naming DMC")) / 2.0) /
                            tan(((if_(col("Naming CArc") < 20.0, 20.0, real(col("Naming CArc"))) * rules_pi) / 180.0) /
                                2.0)) > real(col("Naming CLength")),
                 col("Naming CLength"), format("%.4f", scratch2))));
  b.alt(types{4}, col("Naming CArc"));
  b.alt(types{11}, 0);
  b.alt(types{12}, fabs(col("Naming CRadius")));
  b.alt(types{13}, col("Naming CLength"));

  b.field("CornerRadius", col("Cutting CRadius"));
  b.field("CornerRadiusType", 2);

  b.field("ToolAngle", none);
  b.alt(types{2, 3}, if_(col("Naming CArc") > 0.0, col("Naming CArc"), 180.0));
  b.alt(types{6}, 5.0);
  b.alt(types{7}, if_(col("Naming CFreeArc") > 180.0, col("Naming CFreeArc") - 180.0, 0.0));
  b.alt(types{13},
        if_(col("Naming CMainArc") < 0.0, 90.0 + col("Naming CMainArc"),
            if_(col("Naming CMainArc") <= 20.0, 0.0,
                if_(col("Naming CMainArc") <= 90.0, 90.0 - col("Naming CMainArc"), 180.0 - col("Naming CMainArc")))));
  b.alt(types{16}, col("Naming CArc"));
  b.alt(types{15, 17}, 85.0);
  b.alt(types{18, 19}, col("Cutting CArc"));

  b.field("TaperAngle", none);
  b.alt(types{10}, col("Naming CFreeArc"));
  b.alt(types{8, 20}, 0);

  b.field("ChamferAngle", none);
  b.alt(types{3, 20}, col("Naming CFreeArc"));
  b.alt(types{11}, col("Naming CMainArc"));

  b.field("FluteLength", col("Naming CLength"));

  b.field("ThreadLength", none);
  b.alt(types{20}, col("Naming CLength"));

  b.field("ToolThickness", none);
  b.alt(types{8, 25}, col("Naming CLength"));

  b.field("InnerDiameter", none);
  b.alt(types{13}, if_(col("Naming DMNose") != 0.0, col("Naming DMNose"),
                       if_(col("Naming NeckDia") != 0.0, col("Naming NeckDia"), col("Naming DMConflict"))));

  b.field("TipDiameter", none);
  b.alt(types{10, 11}, col("Naming DMC"));

  // the nose length less the tip length (ToolTip's text) when the naming part is a standard part
  b.field("TipDepth", none);
  b.alt(types{3}, if_(col("Naming Standard") != 0, real(col("Naming ZNose")) - scratch1, col("Naming ZNose")));

  b.field("ShankDiameter", none);
  b.alt(types{3}, if_(col("Naming DMNose") != 0.0, col("Naming DMNose"),
                      if_(ready(component["ShankDiameterPrecalc"]), component["ShankDiameterPrecalc"],
                          component["ShankDiameterPrePrecalc"])));
  b.replace_default(if_(ready(component["ShankDiameterPrecalc"]), component["ShankDiameterPrecalc"],
                        component["ShankDiameterPrePrecalc"]));

  b.field("HolderDiameter",
          if_(ready(component["HolderDiameter"]), component["HolderDiameter"], col("Naming DMConflict")));

  b.field("OverallLength", col("T_Z1"));

  b.field("Pitch", none);
  b.alt(types{4},
        if_(col("Cutting CWidth") == 0 && col("Cutting ZMin") > 0, 1.0 / col("Cutting ZMin"), col("Cutting CWidth")));
  b.alt(types{20}, if_(col("Cutting DMMin") != 0, col("Cutting DMMin"), col("Cutting DMMax")));

  // In tool-list mode the entry's orientation (a number or a code such as "1V") when it is set,
  // else custom column 6 as stored; otherwise the orientation code of custom column 6's text, or
  // the text "1".
  b.field("Orientation", if_(mode == 2,
                             if_(has("ToolList Orientation") && bool_or_text(col("ToolList Orientation")),
                                 col("ToolList Orientation"), col("T_C6")),
                             if_(assign(scratch2, orientation_code(col("T_C6"))) != 0, scratch2, "1")));
}

}  // namespace qmesprit::rules
