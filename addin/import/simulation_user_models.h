#pragma once
// The user solid models of the document's tools in the simulation that has just begun.
#include "addin/services/module_state.h"
#include "host/interfaces/simulation.h"

namespace qmaddin {

void AddUserModelsToSimulation(module_state& state, const com_ptr<host::ISimulation>& simulation);

}  // namespace qmaddin
