#pragma once
// The station of the document's machine setup that a tool sits on: on a lathe the station of the
// tool's turret, on a milling machine the station of the tool changer. A turret or station number
// out of range counts as 1.
#include "host/interfaces/document.h"

namespace addin {

using host::com_ptr;

// Each fails with the host's error when the setup, turret or station cannot be reached.
com_ptr<host::IStation> lathe_station(host::IDocument& document, host::ITool& tool);
com_ptr<host::IStation> mill_station(host::IDocument& document, host::ITool& tool);

}  // namespace addin
