#pragma once
// Command 1, "Tool from Quillmark": the tool picker, then the export program's tool file into the
// active document's tools, their contours or user models, and the cutting data into the knowledge
// base.
#include "addin/services/module_state.h"

namespace qmaddin {

// With the active document bound; reports its own failures.
void ImportTools(module_state& state);

}  // namespace qmaddin
