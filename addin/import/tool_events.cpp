// The tool event handlers are not part of this build yet: the events change nothing.
#include "addin/import/tool_events.h"

namespace qmaddin {

void OnToolModified(module_state&, const com_ptr<host::ITool>&) {}
void OnToolDeleted(module_state&, const com_ptr<host::ITool>&) {}
void ApplyPendingToolUpdate(module_state&) {}

}  // namespace qmaddin
