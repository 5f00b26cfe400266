// The host's server library: the classes a client creates by class id.
#include "platform/com/server.h"

#include "host/interfaces/class_ids.h"
#include "host/model/application.h"
#include "host/model/knowledge_base.h"
#include "host/model/sim_geometry.h"
#include "host/model/simulation.h"

namespace {

using platform::com::server_class;
using namespace host;
using namespace host::model;

// Each call makes a new knowledge_base object over the path that knowledge_base_file() returns,
// and hands it back as IUnknown. The application entry instead goes through running_application.
com_ptr<IUnknown> new_knowledge_base() {
  return platform::com::make_object<knowledge_base>(knowledge_base_file()).query<IUnknown>();
}

}  // namespace

// Each entry pairs a ProgID and class id with a description, plus either a creator function (the
// application and the knowledge base) or the class itself through server_class::of. The ProgIDs of
// the first three classes come from class_ids.h, while those of the simulation classes are written
// here as literals.
QM_COM_SERVER(server_class{ProgID_Application, CLSID_Application, L"CAM host application", &running_application},
              server_class::of<tool_factory>(ProgID_ToolFactory, CLSID_ToolFactory, L"CAM host tool factory"),
              server_class{ProgID_KnowledgeBase, CLSID_KnowledgeBase, L"CAM host knowledge base", &new_knowledge_base},
              server_class::of<sim_point>(L"CamHost.SimPoint", CLSID_SimPoint, L"Simulation point"),
              server_class::of<sim_vector>(L"CamHost.SimVector", CLSID_SimVector, L"Simulation vector"),
              server_class::of<sim_line>(L"CamHost.SimLine", CLSID_SimLine, L"Simulation line"),
              server_class::of<sim_arc>(L"CamHost.SimArc", CLSID_SimArc, L"Simulation arc"),
              server_class::of<sim_circle>(L"CamHost.SimCircle", CLSID_SimCircle, L"Simulation circle"),
              server_class::of<sim_profile>(L"CamHost.SimProfile", CLSID_SimProfile, L"Simulation profile"),
              server_class::of<sim_utility>(L"CamHost.SimUtility", CLSID_SimUtility, L"Simulation utility"),
              server_class::of<sim_coordinate_system>(L"CamHost.SimCoordinateSystem", CLSID_SimCoordinateSystem,
                                                      L"Simulation coordinate system"),
              server_class::of<sim_tool_part>(L"CamHost.SimToolPart", CLSID_SimToolPart, L"Simulation tool part"))
