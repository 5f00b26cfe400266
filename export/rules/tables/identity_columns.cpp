// Identity and general columns (1-21): the tool's type and style, its identifier and numbers,
// unit, spindle direction, coolant, flutes, custom settings and comment.
#include "export/rules/tables/export_tables.h"

namespace qmesprit::rules {

void add_identity_columns(table_builder& b) {
  b.field("Tool Style", tooltype);
  b.field("Operation", style);
  // The readers find the tool's number after the last "#".
  b.field("ToolID", text(col("Tool Description")) + " #" + col("ToolNr"));
  b.field("ToolNumber", if_(mode == 2, col("ToolList T"),
                            if_(mode == 1 && col("Machine TRelation") == -1, col("ToolNr"),
                                if_(has("Tools T_Number"), col("Tools T_Number"), tag("Tool UserID", "/T", "\\/ ")))));
  b.field("ToolUnit", if_(col("T_NonMetric") == 0, 71, 70));
  b.field("ToolMaterial", col("ToolNr"));
  b.field("SpindleDirection",
          if_(col("T_C7") == "R", -1,
              if_(col("T_C7") == "N", 0,
                  if_(col("T_C7") == "L", 1, if_(col("T_Sense") == 1, 0, if_(col("T_Sense") == 2, -1, 1))))));
  b.field("Coolant", if_(has("Tools CoolentType") && col("Tools CoolentType") > 0, int_(col("Tools CoolentType")) - 1,
                         if_(text(col("T_C10")) >= "0" && text(col("T_C10")) <= "8", int_(col("T_C10")),
                             if_(col("T_Coolent") != 0, 5, 1))));
  b.field("SimulationColor", none);
  b.field("NumberOfFlutes", 1).replace_default(col("Naming Teeth"));
  b.field("CustomSetting1", col("T_C1"));
  b.field("CustomSetting2", col("T_C2"));
  b.field("CustomSetting3", col("T_C3"));
  b.field("CustomSetting4", col("T_C4"));
  b.field("CustomSetting5", col("T_C5"));
  // The tool-list entry's orientation, a number or a code such as "1V", when it is set.
  b.field("CustomSetting6", if_(mode == 2 && has("ToolList Orientation") && bool_or_text(col("ToolList Orientation")),
                                col("ToolList Orientation"), col("T_C6")));
  b.field("CustomSetting7", col("T_C7"));
  b.field("CustomSetting8", col("T_C8"));
  b.field("CustomSetting9", col("T_C9"));
  b.field("CustomSetting10", col("T_C10"));
  // An older database has no transfer table's UserModel column: no mark then.
  b.field("Comment", if_(unknownstyle, format(localized("val_descr_def_class"), tooltype),
                         text(col("Tool Description")) + " - " + col("Tool Design") + " - " + col("Tool Sort") +
                             if_(has("UserModel") && col("UserModel"), " - \"UserModel=" + text(col("ToolNr")), "")));
}

}  // namespace qmesprit::rules
