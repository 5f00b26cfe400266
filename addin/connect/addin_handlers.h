#pragma once
// What the add-in object hands on to the rest of the add-in: its two commands and the tool and
// simulation events of the document it is bound to. The add-in object only dispatches; each
// handler reports its own failures, and an error it lets through goes back to the host. The
// handlers come from whoever creates the object: the add-in library's own (addin/commands), or a
// test's.
#include "addin/services/module_state.h"
#include "host/interfaces/simulation.h"
#include "host/interfaces/tools.h"

namespace addin {

class addin_handlers {
 public:
  virtual ~addin_handlers() = default;

  // Command 1, "Tool from Quillmark", with the active document bound.
  virtual void ImportTools(module_state& state) = 0;
  // Command 2, "ToolList -> Quillmark", with the active document bound.
  virtual void ExportToolList(module_state& state) = 0;

  // A tool of the bound document was modified or is about to be deleted.
  virtual void ToolModified(module_state& state, const com_ptr<host::ITool>& tool) = 0;
  virtual void tool_deleted(module_state& state, const com_ptr<host::ITool>& tool) = 0;
  // The deferred update of a modified tool: the first thing of every command-state call.
  virtual void apply_pending_tool_update(module_state& state) = 0;

  // The bound document's simulation has begun.
  virtual void simulation_began(module_state& state, const com_ptr<host::ISimulation>& simulation) = 0;
};

}  // namespace addin
