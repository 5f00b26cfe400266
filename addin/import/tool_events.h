#pragma once
// The add-in's handling of the bound document's tool events: a tool whose orientation a person
// changed gets its shifts anew once the host asks for the command states, and a deleted tool's user
// model leaves the simulation.
#include "addin/services/module_state.h"
#include "host/interfaces/tools.h"

namespace qmaddin {

void OnToolModified(module_state& state, const com_ptr<host::ITool>& tool);
void OnToolDeleted(module_state& state, const com_ptr<host::ITool>& tool);
// The deferred update of the tool that OnToolModified left waiting.
void ApplyPendingToolUpdate(module_state& state);

}  // namespace qmaddin
