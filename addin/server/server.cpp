// The add-in library: the class the host creates by "QMEsprit.Connect". Registering the library
// (qm-regsvr) also registers it as an add-in of the host, which then connects it.
#include "addin/connect/connect.h"
#include "host/interfaces/addin_registration.h"
#include "platform/com/server.h"

QM_COM_SERVER(platform::com::server_class::of<addin::Connect>(addin::progid_Connect, addin::CLSID_Connect, L"QMEsprit",
                                                              host::addin_registration_hook))
