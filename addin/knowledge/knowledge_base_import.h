#pragma once
// The last step of "Tool from Quillmark": the export program's cutting-data file into the
// knowledge base, and the cutter materials of the imported tools.
#include "addin/services/module_state.h"

namespace qmaddin {

// Reports its own failures and always returns normally.
void ImportKnowledgeBase(module_state& state);

}  // namespace qmaddin
