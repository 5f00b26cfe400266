#pragma once
// A tool's shifts for its orientation. The tool file gives every tool three shifts for the
// orientation it had at export; the import keeps a copy of them in the custom properties
// "ToolShiftXSave", "ToolShiftYSave" and "ToolShiftZSave". When the orientation changes, the shifts
// are cleared, recomputed from the copy, or left alone, by the kind of station the tool sits on.
#include "addin/services/module_state.h"
#include "host/interfaces/tools.h"

namespace addin::mQuillmark {

// The turning tool types (16, 17, 18, 19, 22, 23, 24): their orientation is LatheToolOrientation.
bool is_turning_type(long tool_type);

// When the tool's orientation differs from the one its shifts were last set for ("OldOrientation",
// for turning tools "OldLatheToolOrientation"): on a lathe, a holder-base station (reference kind 2)
// clears the shifts and a tool-tip station (0) recomputes them; on a milling machine a tool-tip
// station recomputes them. With "LathToolAlwaysToTip" 1 a lathe station is made a tool-tip station
// first. Every failing step is skipped, and a test that cannot be made counts as passed; nothing
// is reported.
void UpdateToolOrientation(module_state& state, const com_ptr<host::ITool>& tool);

// The three shifts from the saved copy by the tool's orientation. The first failing step ends it
// with its error; the shifts set before stay.
void ApplyToolShifts(const com_ptr<host::ITool>& tool);

}  // namespace addin::mQuillmark
