#pragma once
// The add-in's handling of the bound document's tool events: a tool a person changed gets its
// shifts for its orientation and its user model at once, and its orientation recorded once the host
// asks for the command states; a deleted tool's user model comes off its station. The import's own
// changes, and the handlers' own, raise events that are left alone (ImportBusy).
#include "addin/services/module_state.h"
#include "host/interfaces/tools.h"

namespace addin {

void on_tool_modified(module_state& state, const com_ptr<host::ITool>& tool);
void on_tool_deleted(module_state& state, const com_ptr<host::ITool>& tool);
// The deferred update of the tool that on_tool_modified left waiting.
void apply_pending_tool_update(module_state& state);

}  // namespace addin
