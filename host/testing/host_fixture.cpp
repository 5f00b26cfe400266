/*
 * Runs the host in process for tests. The constructor sends QM_REGISTRY_DIR to a "registry" folder
 * inside a temporary folder and registers the host library there. It then gets the application
 * through CLSID_Application and keeps its IHostApplication side in state, and it sets the default
 * knowledge base file. Most methods pass straight through to that control interface. The
 * destructor disconnects add-ins, closes the document, drops both references and puts back the
 * variable's earlier value.
 */
#include "host/testing/host_fixture.h"

#include "host/control/host_control.h"
#include "host/interfaces/class_ids.h"
#include "platform/com/activation.h"
#include "platform/environment/environment.h"
#include "platform/file/path_text.h"
#include "platform/testing/temp_folder.h"

namespace host::testing {

struct host_fixture::state {
  platform::test_support::temp_folder folder;
  std::optional<std::wstring> previous_registry;
  com_ptr<IHostApplication> control;
};

host_fixture::host_fixture() : state_(std::make_unique<state>()) {
  namespace env = platform::environment;
  // Read before it is overwritten so the destructor can restore it; nullopt means the variable was
  // unset, and the destructor then unsets it again.
  state_->previous_registry = env::get_variable(std::wstring_view(L"QM_REGISTRY_DIR"));
  env::set_variable(std::wstring_view(L"QM_REGISTRY_DIR"),
                    platform::file::path_to_text(state_->folder.path() / "registry"));
  // Must follow the variable change so the registration lands in the test's registry rather than
  // the one the process started with.
  platform::com::register_server(QM_HOST_LIBRARY);
  application_ = platform::com::create_instance<IApplication>(CLSID_Application);
  state_->control = platform::com::com_cast<IHostApplication>(application_);
  state_->control->set_knowledge_base_file(folder() / "KnowledgeBase.db");
}

host_fixture::~host_fixture() {
  // Add-ins are disconnected before the document closes. Any failure is swallowed so that the
  // destructor never throws.
  try {
    state_->control->disconnect_add_ins();
    state_->control->close_document();
  } catch (...) {
    // The test has failed already if the host cannot shut down; nothing more to report here.
  }
  state_->control.reset();
  application_.reset();
  namespace env = platform::environment;
  // Runs after both host references are released, so the host is no longer reachable through them
  // when the registry location changes back.
  if (state_->previous_registry) env::set_variable(std::wstring_view(L"QM_REGISTRY_DIR"), *state_->previous_registry);
  else env::unset_variable(std::wstring_view(L"QM_REGISTRY_DIR"));
}

const std::filesystem::path& host_fixture::folder() const { return state_->folder.path(); }

com_ptr<IKnowledgeBase> host_fixture::knowledge_base() const {
  // Each call asks for a new instance. The file it opens follows the latest
  // set_knowledge_base_file, and the constructor sets it to folder() / "KnowledgeBase.db".
  return platform::com::create_instance<IKnowledgeBase>(CLSID_KnowledgeBase);
}

com_ptr<IDocument> host_fixture::new_document(long unit_code, long machine_type) {
  return state_->control->new_document(unit_code, machine_type);
}

com_ptr<IDocument> host_fixture::open_document(const std::filesystem::path& file) {
  return state_->control->open_document(file);
}

void host_fixture::save_document(const std::filesystem::path& file) { state_->control->save_document(file); }

com_ptr<IDocument> host_fixture::save_and_reopen(const std::wstring& name) {
  const auto file = folder() / name;
  save_document(file);
  return open_document(file);
}

void host_fixture::close_document() { state_->control->close_document(); }

com_ptr<ITool> host_fixture::add_tool(long style, const std::wstring& tool_id, long number) {
  const auto factory = platform::com::create_instance<IToolFactory>(CLSID_ToolFactory);
  // The unit comes from the active document, or unit_metric when none is open. The tool is made
  // and named before the document check below, so without a document it is built and then dropped
  // when E_UNEXPECTED is thrown.
  const auto tool = factory->CreateTool(style, document() ? document()->UnitCode() : unit_metric);
  tool->ToolID(tool_id);
  // Zero leaves the number the factory gave the tool.
  if (number != 0) tool->Number(number);
  if (!document()) throw _com_error(platform::E_UNEXPECTED, std::nullopt, L"No document is open.");
  document()->Tools()->Add(tool);
  return tool;
}

com_ptr<IOperation> host_fixture::add_operation(const std::wstring& name, const std::wstring& tool_id, double minutes) {
  return platform::com::com_cast<IHostDocument>(document())->AddOperation(name, tool_id, minutes);
}

void host_fixture::register_server(const std::filesystem::path& library) { platform::com::register_server(library); }
std::vector<std::wstring> host_fixture::connect_add_ins() { return state_->control->connect_add_ins(); }
void host_fixture::disconnect_add_ins() { state_->control->disconnect_add_ins(); }
void host_fixture::run_command(const std::wstring& caption) { state_->control->run_command(caption); }
void host_fixture::run_simulation() { state_->control->run_simulation(); }
void host_fixture::set_version(long version) { state_->control->set_version(version); }
void host_fixture::set_language(long language) { state_->control->set_language(language); }
void host_fixture::set_knowledge_base_file(const std::filesystem::path& file) {
  state_->control->set_knowledge_base_file(file);
}
// Drains the host's list, so a second call without new failures returns an empty vector.
std::vector<std::wstring> host_fixture::event_failures() { return state_->control->take_event_failures(); }

}  // namespace host::testing
