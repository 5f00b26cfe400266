/*
 * Forwards each of the add-in object's two commands and four tool and simulation events to the
 * free function of the import, tool-event or tool-list module that does the work, keeping no state
 * of its own; make_addin_handlers gives each caller a new instance.
 */
#include "addin/commands/own_handlers.h"

#include "addin/import/import_tools.h"
#include "addin/import/simulation_user_models.h"
#include "addin/import/tool_events.h"
#include "addin/toollist/export_tool_list.h"

namespace addin {
namespace {

class handlers final : public addin_handlers {
 public:
  // Qualified with addin:: because the bare name would find this member and call itself; the same
  // holds for apply_pending_tool_update.
  void ImportTools(module_state& state) override { addin::ImportTools(state); }
  void ExportToolList(module_state& state) override { addin::ExportToolList(state); }
  void ToolModified(module_state& state, const com_ptr<host::ITool>& tool) override { on_tool_modified(state, tool); }
  void tool_deleted(module_state& state, const com_ptr<host::ITool>& tool) override { on_tool_deleted(state, tool); }
  void apply_pending_tool_update(module_state& state) override { addin::apply_pending_tool_update(state); }
  void simulation_began(module_state& state, const com_ptr<host::ISimulation>& simulation) override {
    add_user_models_to_simulation(state, simulation);
  }
};

}  // namespace

std::unique_ptr<addin_handlers> make_addin_handlers() { return std::make_unique<handlers>(); }

}  // namespace addin
