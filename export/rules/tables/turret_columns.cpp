// Turret, station and machine columns (86-103).
// Placeholder rules: every column is empty until its rules are written.
#include "export/rules/tables/export_tables.h"

namespace qmesprit::rules {

void add_turret_columns(table_builder& b) {
  b.field("EdgeShiftRegister", none);
  b.field("ToolNoseRadius", none);
  b.field("ControlEdge", none);
  b.field("TurretID", none);
  b.field("StationID", none);
  b.field("ToolShiftX", none);
  b.field("ToolShiftY", none);
  b.field("ToolShiftZ", none);
  b.field("LengthCompRegister", none);
  b.field("ZTCMovement", none);
  b.field("YTCMovement", none);
  b.field("XTCMovement", none);
  b.field("ZTCLocation", none);
  b.field("YTCLocation", none);
  b.field("XTCLocation", none);
  b.field("InitialClearance", none);
  b.field("MachineName", none);
  b.field("UserModelFlag", none);
}

}  // namespace qmesprit::rules
