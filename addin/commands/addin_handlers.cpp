// The add-in's own handlers. The tool-file import, the tool-list writer and the tool and
// simulation handlers are not part of this build yet: the two commands tell the host so, and the
// events change nothing.
#include "addin/connect/addin_handlers.h"

#include "addin/services/run_time_errors.h"
#include "platform/system/error_codes.h"

namespace qmaddin {
namespace {

class not_yet_built final : public addin_handlers {
 public:
  void ImportTools(module_state&) override { unavailable(L"Tool from Quillmark"); }
  void ExportToolList(module_state&) override { unavailable(L"ToolList -> Quillmark"); }
  void ToolModified(module_state&, const com_ptr<host::ITool>&) override {}
  void ToolDeleted(module_state&, const com_ptr<host::ITool>&) override {}
  void ApplyPendingToolUpdate(module_state&) override {}
  void SimulationBegan(module_state&, const com_ptr<host::ISimulation>&) override {}

 private:
  [[noreturn]] static void unavailable(const std::wstring& command) {
    raise_error(platform::E_NOTIMPL, L"The command \"" + command + L"\" is not available in this build.");
  }
};

}  // namespace

std::unique_ptr<addin_handlers> make_addin_handlers() { return std::make_unique<not_yet_built>(); }

}  // namespace qmaddin
