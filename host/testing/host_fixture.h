#pragma once
// The CAM host in process, for tests of the host and of the libraries that live inside it (the
// shape loader, the add-in). The fixture gives the test a registry of its own in a temporary folder
// (QM_REGISTRY_DIR, so every server library the test loads sees the same registry), registers the
// host's server library there, and reaches the running application through CLSID_Application,
// exactly as an add-in does. When it ends it disconnects the add-ins, closes the document and
// restores QM_REGISTRY_DIR.
//
//   host::testing::host_fixture host;
//   auto document = host.new_document(host::unit_metric, host::machine_lathe);
//   auto tool = host.add_tool(155, L"End mill #1002");
//   host.register_server(QM_BIN_DIR "/libQMEspritGetShape.so");   // a library under test
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "host/interfaces/application.h"
#include "host/interfaces/knowledge_base.h"

namespace host::testing {

class host_fixture {
 public:
  host_fixture();
  ~host_fixture();
  host_fixture(const host_fixture&) = delete;
  host_fixture& operator=(const host_fixture&) = delete;

  // A folder for the test's files, removed with the fixture. The knowledge base is
  // folder() / "KnowledgeBase.db" (made with its tables on first use).
  const std::filesystem::path& folder() const;
  const com_ptr<IApplication>& application() const { return application_; }
  com_ptr<IDocument> document() const { return application_->ActiveDocument(); }
  com_ptr<IKnowledgeBase> knowledge_base() const;

  // Documents (the host's own actions; each raises the application's events).
  com_ptr<IDocument> new_document(long unit_code = unit_metric, long machine_type = machine_mill);
  com_ptr<IDocument> open_document(const std::filesystem::path& file);
  void save_document(const std::filesystem::path& file);
  // Saves into folder() under `name` and opens the file again.
  com_ptr<IDocument> save_and_reopen(const std::wstring& name = L"reopened.json");
  void close_document();

  // A tool made by the tool factory and added to the active document (raising OnCreate).
  com_ptr<ITool> add_tool(long style, const std::wstring& tool_id, long number = 0);
  com_ptr<IOperation> add_operation(const std::wstring& name, const std::wstring& tool_id, double minutes);

  // Registers a server library (DllRegisterServer) in the test's registry.
  void register_server(const std::filesystem::path& library);
  // Connects the registered add-ins; one line per add-in, as IHostApplication::connect_add_ins.
  std::vector<std::wstring> connect_add_ins();
  void disconnect_add_ins();
  void run_command(const std::wstring& caption);
  void run_simulation();
  void set_version(long version);
  void set_language(long language);
  // The file CLSID_KnowledgeBase opens (empty: none, then the registry value decides).
  void set_knowledge_base_file(const std::filesystem::path& file);
  // The failures of event sinks since the last call.
  std::vector<std::wstring> event_failures();

 private:
  struct state;
  std::unique_ptr<state> state_;
  com_ptr<IApplication> application_;
};

}  // namespace host::testing
