#pragma once
// Command 2, "ToolList -> Quillmark": the active document's tools into the tool-list file, then the
// tool-list import started on it.
#include "addin/services/module_state.h"

namespace qmaddin {

// With the active document bound; reports its own failures.
void ExportToolList(module_state& state);

}  // namespace qmaddin
