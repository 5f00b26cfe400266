#pragma once
// Numbering and placing a new tool, and the holder base of a milling machine's tools. A tool that
// the import only updates keeps its number, turret, station and orientation as the user left them.
#include "addin/import/parameter_mapping.h"
#include "addin/import/tool_file.h"
#include "addin/import/tool_lookup.h"
#include "addin/services/module_state.h"
#include "host/interfaces/document.h"

namespace addin {

// The holder base length (mm) of a spindle interface size: 30, 40, 45, 50, 60; 0 for any other.
double holder_base_length(long interface_size);

// A new tool's ToolNumber (column 3, or the smallest number no tool carries when column 3 is 0,
// empty or no number), TurretID, StationID, LengthCompRegister (the tool number below 999),
// LatheToolOrientation and Orientation, with the configured turret, station and orientation where
// the row gives none. A value that cannot be made leaves its parameter as it is, and so do the
// values made from it.
void place_new_tool(module_state& state, kept_tools& tools, host::IDocument& document,
                    host::IToolParameters& parameters, const tool_file::row& row, const row_values& values);

// On a milling machine (machine type 2) every imported tool's ToolShiftZ: the holder base less the
// station's offset when "IgnoreToolShiftForHolderBase" is 0 and the tool's station is a holder-base
// station (reference kind 2), else 0. The shift of the tool file stays in "ToolShiftZSave".
void write_holder_base(module_state& state, host::IDocument& document, host::ITool& tool);

}  // namespace addin
