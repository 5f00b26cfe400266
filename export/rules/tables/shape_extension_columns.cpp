// Shape-extension columns (104-127): thread, shank, tip, radius, insert and mounting values, some
// from the naming or cutting part, some repeating earlier columns under another name, some fixed.
#include "export/rules/tables/export_tables.h"

namespace qmesprit::rules {

void add_shape_extension_columns(table_builder& b) {
  // ZMin when above 0, else the reciprocal of the width
  b.field("ThreadPerUnit", none);
  b.alt(types{4, 20},
        if_(col("Naming ZMin") > 0, real(col("Naming ZMin")),
            if_(col("Naming ZMin") == 0 && col("Naming CWidth") > 0, 1.0 / real(col("Naming CWidth")), 0.0)));
  // The tool-list entry's orientation, a number or a code such as "1V", when it is set.
  b.field("MountingOrientation",
          if_((mode == 2 && has("ToolList Orientation")) && bool_or_text(col("ToolList Orientation")),
              col("ToolList Orientation"), col("T_C6")));
  b.field("TipAngle", self["ToolAngle"]);
  b.field("ShankAngle", none);
  b.field("ShankBottomLength", none);
  b.field("ShankTopDiameter", none);
  b.field("ShankType", 0);
  b.field("ShankExtension", 0);
  b.field("TopRadius", self["CornerRadius"]);
  b.field("SlotMillType", 1);
  b.field("BottomRadius", self["CornerRadius"]);
  b.field("InsertHeight", col("Cutting CLength"));
  b.field("ICDiameter", col("Cutting ZNose"));
  b.field("DiamondAngle", col("Naming CMainArc"));
  b.field("BottomClearance", col("Cutting CLength") * 0.1);
  b.field("OrientationAngle", 0);
  b.field("NumberOfInserts", self["NumberOfFlutes"]);
  b.field("CuttingLength", self["FluteLength"]);
  b.field("BoringBarType", 0);
  b.field("ChamferShape", 4);
  b.field("TipLength", 0);
  b.field("ToolUpperDiameter", col("Naming NeckDia"));
  b.field("ThreadAngle", if_(col("Cutting CFreeArc") != 0, col("Cutting CFreeArc"), empty));
  b.field("ThreadType", 0);
}

}  // namespace qmesprit::rules
