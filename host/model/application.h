#pragma once
// The application: the one object through which everything else is reached, and what the host
// program does with it (host_control.h).
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "host/control/host_control.h"
#include "host/interfaces/extensibility.h"
#include "host/model/commands.h"
#include "host/model/document.h"
#include "platform/com/object.h"
#include "platform/db/ado.h"

namespace host::model {

class application final : public platform::com::object<application, IApplication, IHostApplication> {
 public:
  application();
  ~application() override;

  cookie Advise(IApplicationEvents* sink) override { return events_.advise(sink); }
  void Unadvise(cookie which) override { events_.unadvise(which); }
  com_ptr<IAddIn> AddIn() override { return add_in_; }
  com_ptr<IDocument> ActiveDocument() override { return document_; }
  com_ptr<IMenuBar> MenuBar() override { return menu_bar_; }
  com_ptr<IToolbars> Toolbars() override { return toolbars_; }
  long Language() override { return language_; }
  long Version() override { return version_; }

  com_ptr<IDocument> new_document(long unit_code, long machine_type) override;
  com_ptr<IDocument> open_document(const std::filesystem::path& file) override;
  com_ptr<IDocument> open_template(const std::filesystem::path& file) override;
  void save_document(const std::filesystem::path& file) override;
  void close_document() override;
  std::vector<std::wstring> connect_add_ins() override;
  void disconnect_add_ins() override;
  void run_command(const std::wstring& caption) override;
  void run_simulation() override;
  void set_language(long language) override { language_ = language; }
  void set_version(long version) override { version_ = version; }
  std::filesystem::path knowledge_base_file() override { return knowledge_base_file_; }
  void set_knowledge_base_file(const std::filesystem::path& file) override {
    knowledge_base_file_ = file;
    knowledge_base_connection_ = nullptr;
  }
  // The connection to the knowledge-base file, opened by `open` the first time and kept while the
  // application runs, as the host keeps its knowledge base open: every knowledge-base object of
  // the session works on it. Another file takes the kept connection's place.
  platform::ado::ConnectionPtr knowledge_base_connection(const std::filesystem::path& file,
                                                         const std::function<platform::ado::ConnectionPtr()>& open);
  std::vector<std::wstring> take_event_failures() override;

 private:
  struct connected_add_in {
    std::wstring prog_id;
    com_ptr<IDTExtensibility2> add_in;
  };
  // Closes the open document and makes `next` the active one.
  void replace_document(const com_ptr<document>& next);
  // The command id of the entry or button with that caption or screen tip.
  std::optional<long> find_command(const std::wstring& caption) const;

  platform::com::event_source<IApplicationEvents> events_;
  std::shared_ptr<failure_log> log_ = std::make_shared<failure_log>();
  com_ptr<add_in_object> add_in_;
  com_ptr<menu_bar> menu_bar_;
  com_ptr<toolbars> toolbars_;
  com_ptr<document> document_;
  std::vector<connected_add_in> add_ins_;
  long language_ = 0;
  long version_ = 17;
  std::filesystem::path knowledge_base_file_;
  std::filesystem::path knowledge_base_connection_file_;
  platform::ado::ConnectionPtr knowledge_base_connection_;
};

// The application that runs in this process, or a new one when none does (CLSID_Application).
com_ptr<IUnknown> running_application();
// The knowledge-base file of the running application; without one (or without a file set there),
// the registry value "knowledge_base_file" of HKCU\Software\D.P.Technology\Esprit.
std::filesystem::path knowledge_base_file();
// The running application's kept connection to the knowledge-base file (see
// application::knowledge_base_connection), or a new one from `open` when no application runs.
platform::ado::ConnectionPtr shared_knowledge_base_connection(
    const std::filesystem::path& file, const std::function<platform::ado::ConnectionPtr()>& open);

}  // namespace host::model
