#pragma once
// A tool's parameters as the import's placement steps read them.
#include "host/interfaces/tools.h"

namespace addin {

// The value of the tool's parameter of that name, as a number; a tool without parameters fails
// as run-time error 91.
double parameter_number(host::ITool& tool, const wchar_t* name);

}  // namespace addin
