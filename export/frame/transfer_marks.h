#pragma once
// The transfer marks in ZURazuvo: one row per CAM system and tool saying that the tool has been
// transferred to that system. This system is CAM system 4. Marks are written tool by tool and
// never taken back.
#include "platform/db/ado.h"

namespace qmesprit {

inline constexpr int esprit_cam_id = 4;

// Marks the tool as transferred: the first row of (4, tool) gets `transferred` set and keeps its
// user-model columns; without a row, (4, tool, transferred, no user model, '') is inserted. True
// when a row was updated, false when one was inserted. Database failures raise
// platform::_com_error.
bool mark_tool_transferred(long tool_number, const platform::ado::ConnectionPtr& connection);

}  // namespace qmesprit
