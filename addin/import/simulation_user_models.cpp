// The simulation's user models are not part of this build yet: a simulation starts unchanged.
#include "addin/import/simulation_user_models.h"

namespace qmaddin {

void AddUserModelsToSimulation(module_state&, const com_ptr<host::ISimulation>&) {}

}  // namespace qmaddin
