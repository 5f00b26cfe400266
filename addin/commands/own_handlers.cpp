#include "addin/commands/own_handlers.h"

#include "addin/import/import_tools.h"
#include "addin/import/simulation_user_models.h"
#include "addin/import/tool_events.h"
#include "addin/toollist/export_tool_list.h"

namespace addin {
namespace {

class handlers final : public addin_handlers {
 public:
  void ImportTools(module_state& state) override { addin::ImportTools(state); }
  void ExportToolList(module_state& state) override { addin::ExportToolList(state); }
  void ToolModified(module_state& state, const com_ptr<host::ITool>& tool) override { OnToolModified(state, tool); }
  void ToolDeleted(module_state& state, const com_ptr<host::ITool>& tool) override { OnToolDeleted(state, tool); }
  void ApplyPendingToolUpdate(module_state& state) override { addin::ApplyPendingToolUpdate(state); }
  void SimulationBegan(module_state& state, const com_ptr<host::ISimulation>& simulation) override {
    AddUserModelsToSimulation(state, simulation);
  }
};

}  // namespace

std::unique_ptr<addin_handlers> make_addin_handlers() { return std::make_unique<handlers>(); }

}  // namespace addin
