#pragma once
// Command 1, "Tool from Quillmark": the tool picker, then the export program's tool file into the
// active document's tools, their contours or user models, and the cutting data into the knowledge
// base.
#include "addin/services/module_state.h"

namespace addin {

// With the active document bound; reports its own failures in messages. Without the export or the
// install folder (QMEspritExportPath, QMEspritInstallPath) it stops before it deletes or starts
// anything. A tool the host cannot make (a style it does not know) fails the command back to the
// host. On every way out ImportBusy is cleared and the tool file closed.
void ImportTools(module_state& state);

}  // namespace addin
