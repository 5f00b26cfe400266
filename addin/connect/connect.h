#pragma once
// Connect: the add-in object the host creates by the ProgID "QMEsprit.Connect". Every call of the
// host enters here: the connection and the shutdown (IDTExtensibility2), the add-in's commands and
// their states, and the events of the application, of the active document, of its tools and of
// its simulation, which it hands on to the rest of the add-in (addin_handlers).
//
// Commands by user number: 0 shows or hides the toolbar, 1 "Tool from Quillmark", 2
// "ToolList -> Quillmark". Commands 1 and 2 run with the active document bound; afterwards, also
// after a failure, that binding is released and the import's busy flag is cleared.
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "addin/connect/addin_handlers.h"
#include "addin/connect/connect_interface.h"
#include "addin/connect/menu_and_toolbar.h"
#include "addin/services/module_state.h"
#include "host/interfaces/application.h"
#include "host/interfaces/extensibility.h"
#include "platform/com/object.h"

namespace addin {

class Connect final : public platform::com::object<Connect, host::IDTExtensibility2, _Connect>,
                      public host::IAddInEvents,
                      public host::IApplicationEvents,
                      public host::IDocumentEvents,
                      public host::IToolsEvents,
                      public host::ISimulationEvents {
 public:
  // The add-in as its library makes it for the host: its files beside the library.
  explicit Connect(std::unique_ptr<addin_handlers> handlers);
  // The add-in with the library file and handlers of the caller's choice (tests).
  Connect(std::filesystem::path library_file, std::unique_ptr<addin_handlers> handlers);
  // The final clean-up, each failing step skipped.
  ~Connect() override;

  // --- IDTExtensibility2 --------------------------------------------------------------------------
  void OnConnection(const com_ptr<platform::com::IDispatch>& CallingApplication, long ConnectMode,
                    const com_ptr<platform::com::IDispatch>& AddInInst,
                    std::vector<platform::_variant_t>& custom) override;
  void OnDisconnection(long RemoveMode, std::vector<platform::_variant_t>& custom) override;
  void OnBeginShutdown(std::vector<platform::_variant_t>& custom) override;
  void OnStartupComplete(std::vector<platform::_variant_t>&) override {}
  void OnAddInsUpdate(std::vector<platform::_variant_t>&) override {}

  // --- _Connect -------------------------------------------------------------------------------------
  long RefreshQuillmarkShapes(const com_ptr<host::IDocument>& ActDocument) override;
  std::wstring GetAppTextFile() override;
  double PI() override;
  static std::span<const platform::com::dispatch_member<Connect>> late_bound_members();

  // --- Events -------------------------------------------------------------------------------------------
  void OnCommand(long Cookie, long nCmdId) override;
  void OnCommandUI(long Cookie, long UserID, bool& Enabled, bool Checked) override;
  void AfterNewDocumentOpen() override;
  void AfterTemplateOpen(const std::wstring& FileName) override;
  void AfterDocumentOpen(const std::wstring& FileName) override;
  void AfterDocumentClose() override {}
  void BeforeDocumentClose() override;
  void OnCreate(const com_ptr<host::ITool>&) override {}
  void OnDelete(const com_ptr<host::ITool>& Tool) override;
  void OnModify(const std::wstring& OldName, long ClCode, const com_ptr<host::ITool>& Tool) override;
  void AfterBegin() override;
  void OnSimulateTool(const com_ptr<host::ITool>&) override {}

  // The state the add-in shares with its handlers.
  module_state& state() noexcept { return state_; }
  // The cookie the host's add-in object gave at the connection; commands carry it.
  long cookie() const noexcept { return cookie_; }

 private:
  // Binds the document, its simulation and its tools to the active document, if there is one, and
  // drops the loader's cached shapes; after a document event (mode 1 new, 2 template, 3 opened)
  // also reloads the shapes stored in its tools.
  void BindDocument(short mode);
  void create_shape_loader();
  void toggle_toolbar();
  // Saves the toolbar's position and takes the menu entry and the toolbar away.
  void remove_from_host();
  // What the shutdown and the disconnection share after the loader is gone: out of the host's
  // user interface, then every binding released (the document's only by the shutdown).
  void take_down(bool release_document);

  module_state state_;
  std::unique_ptr<addin_handlers> handlers_;

  // Application, AddIn, Document, m_Sim, M_Tools: each receives the events of the object it holds.
  platform::com::event_binding<host::IApplication, host::IApplicationEvents> application_;
  platform::com::event_binding<host::IAddIn, host::IAddInEvents> add_in_;
  platform::com::event_binding<host::IDocument, host::IDocumentEvents> document_;
  platform::com::event_binding<host::ISimulation, host::ISimulationEvents> simulation_;
  platform::com::event_binding<host::ITools, host::IToolsEvents> tools_;
  long cookie_ = 0;  // m_Cookie
  ui::command_ids command_ids_{};
  com_ptr<host::IMenu> menu_;
  com_ptr<host::IToolbar> toolbar_;
};

}  // namespace addin
