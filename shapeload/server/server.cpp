// The shape loader's server library: its one creatable class, QMEspGraphic.
#include "platform/com/server.h"

#include "shapeload/interface/qm_esprit_get_shape.h"
#include "shapeload/loader/esp_graphic.h"

QM_COM_SERVER(platform::com::server_class::of<shapeload::QMEspGraphic>(shapeload::progid_qm_esp_graphic,
                                                                       shapeload::CLSID_QMEspGraphic,
                                                                       L"Quillmark-Esprit Graphic Interface"))
