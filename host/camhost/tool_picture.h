#pragma once
// A simulated tool drawn as an SVG picture, as a person checks a loaded shape: its cutting profile
// and its parts, each profile beside its mirror image about the tool's axis, so that the picture
// shows the whole tool standing on its tip.
#include <string>

#include "host/interfaces/simulation.h"

namespace host::camhost {

// The picture of the tool (UTF-8 SVG text). X of the profiles is the distance from the tool's axis
// and Y runs along it; lines, arcs and circles are drawn, other elements are passed over.
std::string tool_picture(ISimTool& tool);

}  // namespace host::camhost
