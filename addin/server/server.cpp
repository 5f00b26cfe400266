// The add-in library: the class the host creates by "QMEsprit.Connect", made with the add-in's own
// handlers. Registering the library (qm-regsvr) also registers it as an add-in of the host, which
// then connects it.
#include "addin/commands/own_handlers.h"
#include "addin/connect/connect.h"
#include "host/interfaces/addin_registration.h"
#include "platform/com/server.h"

namespace {

platform::com::com_ptr<platform::com::IUnknown> create_connect() {
  return platform::com::make_object<addin::Connect>(addin::make_addin_handlers()).query<platform::com::IUnknown>();
}

}  // namespace

QM_COM_SERVER(platform::com::server_class{addin::progid_connect, addin::CLSID_Connect, L"QMEsprit", create_connect,
                                          host::addin_registration_hook})
