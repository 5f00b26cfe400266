// Turret, station and machine columns (86-103): where the tool sits on the machine (from the
// tool-list entry in tool-list mode), the machine's name, the tool shifts turned by the summed
// angle of the parts, and the user-model mark of the transfer table.
#include "export/rules/tables/export_tables.h"

namespace qmesprit::rules {

void add_turret_columns(table_builder& b) {
  b.field("EdgeShiftRegister", none);

  b.field("ToolNoseRadius", none);
  b.alt(types{15, 16, 17, 18, 19}, col("Cutting CRadius"));

  b.field("ControlEdge", none);
  b.alt(types{15, 17}, if_((self["HolderStyle"] == 25 && col("Cutting Sense") == 3) ||
                               (self["HolderStyle"] != 25 && col("Cutting Sense") != 3),
                           1, 2));

  b.field("TurretID", if_(mode == 2, col("ToolList Revolver"), empty));
  b.field("StationID", if_(mode == 2,
                           if_(has("ToolList Station") && bool_(col("ToolList Station")), col("ToolList Station"),
                               col("ToolList T")),
                           empty));

  // ToolShiftZ adds both terms as ToolShiftX does (no minus sign): the tool file carries that sum.
  const auto sum_arc = influence["SumArcInfluence"];
  b.field("ToolShiftX", if_(sum_arc == 0.0, influence["ToolShiftX"],
                            cos((sum_arc * rules_pi) / 180.0) * influence["ToolShiftX"] +
                                sin((sum_arc * rules_pi) / 180.0) * influence["ToolShiftZ"]));
  b.field("ToolShiftY", none);
  b.field("ToolShiftZ", if_(sum_arc == 0.0, influence["ToolShiftZ"],
                            cos((sum_arc * rules_pi) / 180.0) * influence["ToolShiftZ"] +
                                sin((sum_arc * rules_pi) / 180.0) * influence["ToolShiftX"]));

  b.field("LengthCompRegister", if_(mode == 2, col("ToolList D"), empty));
  b.field("ZTCMovement", none);
  b.field("YTCMovement", none);
  b.field("XTCMovement", none);
  b.field("ZTCLocation", none);
  b.field("YTCLocation", none);
  b.field("XTCLocation", none);
  b.field("InitialClearance", none);
  b.field("MachineName", if_(mode == 2, or_else(col("Machine_TL_Name"), "No machine linked"),
                             or_else(col("Machine_T_Name"), "No machine linked")));
  // An older database has no transfer table's UserModel column: no mark then.
  b.field("UserModelFlag", if_(has("UserModel") && col("UserModel") != 0, "1", "0"));
}

}  // namespace qmesprit::rules
