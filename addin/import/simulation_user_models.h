#pragma once
// The user solid models in the simulation that has just begun: each solid of a simulated tool's
// model is turned about its station point from the orientation the model was made in (the tool's
// "CustomSetting6") to the tool's "LatheToolOrientation". Hosts up to version 15 do nothing here.
#include "addin/services/module_state.h"
#include "host/interfaces/simulation.h"

namespace addin {

// A solid that cannot be turned (its tool, turret or station is missing) stays as it is and the
// others are still turned; afterwards the call fails with one line per such solid, which the host
// keeps as the event's failure.
void add_user_models_to_simulation(module_state& state, const com_ptr<host::ISimulation>& simulation);

}  // namespace addin
