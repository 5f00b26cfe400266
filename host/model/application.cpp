#include "host/model/application.h"

#include <algorithm>

#include "host/interfaces/addin_registration.h"
#include "host/model/document_file.h"
#include "platform/com/activation.h"
#include "platform/file/path_text.h"
#include "platform/registry/registry.h"
#include "platform/text/text.h"

namespace host::model {
namespace {

namespace reg = platform::registry;
using platform::com::description_of;
using platform::com::make_object;

// The application of this process while it lives; the add-ins reach it through CLSID_Application.
application* running = nullptr;

// The ProgIDs registered for the host with LoadBehavior 1, in ProgID order.
std::vector<std::wstring> add_ins_to_connect() {
  std::vector<std::wstring> prog_ids;
  reg::key_handle key;
  if (reg::open_key(reg::hive_id::local_machine, std::wstring_view(addins_key), reg::KEY_READ, key) != 0)
    return prog_ids;
  std::wstring name;
  for (std::uint32_t index = 0; reg::enum_key(key, index, name) == 0; ++index) {
    reg::key_handle entry;
    if (reg::open_key(key, std::wstring_view(name), reg::KEY_READ, entry) != 0) continue;
    if (reg::get_dword(entry, L"LoadBehavior") == 1u) prog_ids.push_back(name);
  }
  return prog_ids;
}

// Finds a command entry by caption in a menu and its submenus.
std::optional<long> find_in_menu(IMenu& in, const std::wstring& caption) {
  for (long i = 1; i <= in.Count(); ++i) {
    const auto entry = in.Item(i);
    if (entry->Kind() == menu_command && platform::text::iequals(entry->Caption(), caption)) return entry->CommandId();
    if (const auto sub = entry->SubMenu())
      if (const auto found = find_in_menu(*sub, caption)) return found;
  }
  return std::nullopt;
}

}  // namespace

com_ptr<IUnknown> running_application() {
  if (running) return com_ptr<IUnknown>(static_cast<IApplication*>(running));
  return make_object<application>().query<IUnknown>();
}

std::filesystem::path knowledge_base_file() {
  if (running && !running->knowledge_base_file().empty()) return running->knowledge_base_file();
  reg::key_handle key;
  if (reg::open_key(reg::hive_id::current_user, std::wstring_view(L"Software\\D.P.Technology\\Esprit"), reg::KEY_READ,
                    key) != 0)
    return {};
  reg::data_type type = reg::REG_NONE;
  std::vector<std::uint8_t> data;
  if (reg::get_value(key, std::wstring_view(L"KnowledgeBaseFile"), type, data) != 0 || !reg::is_string_type(type))
    return {};
  return platform::file::text_to_path(reg::text_of(data));
}

platform::ado::ConnectionPtr shared_knowledge_base_connection(
    const std::filesystem::path& file, const std::function<platform::ado::ConnectionPtr()>& open) {
  return running ? running->knowledge_base_connection(file, open) : open();
}

platform::ado::ConnectionPtr application::knowledge_base_connection(
    const std::filesystem::path& file, const std::function<platform::ado::ConnectionPtr()>& open) {
  if (!knowledge_base_connection_ || knowledge_base_connection_file_ != file) {
    knowledge_base_connection_ = open();
    knowledge_base_connection_file_ = file;
  }
  return knowledge_base_connection_;
}

application::application()
    : add_in_(make_object<add_in_object>(log_)),
      menu_bar_(make_object<menu_bar>()),
      toolbars_(make_object<toolbars>()) {
  if (!running) running = this;
}

application::~application() {
  // Whoever asks for the application from here on gets a new one, never this one on its way out.
  if (running == this) running = nullptr;
  try {
    disconnect_add_ins();
    close_document();
  } catch (...) {
    // Nothing is left to tell about: the host is going away.
  }
}

void application::replace_document(const com_ptr<document>& next) {
  close_document();
  document_ = next;
}

com_ptr<IDocument> application::new_document(long unit_code, long machine_type) {
  replace_document(document::make_new(unit_code, machine_type, log_));
  log_->add(L"AfterNewDocumentOpen", events_.fire([](IApplicationEvents& sink) { sink.AfterNewDocumentOpen(); }));
  return document_;
}

com_ptr<IDocument> application::open_document(const std::filesystem::path& file) {
  const auto opened = read_document(file, log_);  // fails before anything changes
  replace_document(opened);
  const std::wstring name = platform::file::path_to_text(file);
  log_->add(L"AfterDocumentOpen", events_.fire([&](IApplicationEvents& sink) { sink.AfterDocumentOpen(name); }));
  return document_;
}

com_ptr<IDocument> application::open_template(const std::filesystem::path& file) {
  const auto opened = read_document(file, log_);
  opened->file.clear();
  opened->name = L"Untitled";
  replace_document(opened);
  const std::wstring name = platform::file::path_to_text(file);
  log_->add(L"AfterTemplateOpen", events_.fire([&](IApplicationEvents& sink) { sink.AfterTemplateOpen(name); }));
  return document_;
}

void application::save_document(const std::filesystem::path& file) {
  if (!document_) fail(platform::E_UNEXPECTED, L"No document is open.");
  write_document(*document_, file);
  document_->file = file;
  document_->name = platform::file::path_to_text(file.filename());
}

void application::close_document() {
  if (!document_) return;
  const com_ptr<document> closing = document_;
  closing->close();
  document_.reset();
  log_->add(L"AfterDocumentClose", events_.fire([](IApplicationEvents& sink) { sink.AfterDocumentClose(); }));
}

std::vector<std::wstring> application::connect_add_ins() {
  std::vector<std::wstring> report;
  std::vector<com_ptr<IDTExtensibility2>> connected_now;
  const com_ptr<IDispatch> self(static_cast<IApplication*>(this));
  for (const auto& prog_id : add_ins_to_connect()) {
    if (std::any_of(add_ins_.begin(), add_ins_.end(), [&](const auto& a) { return a.prog_id == prog_id; })) continue;
    try {
      const auto add_in = platform::com::create_instance<IDTExtensibility2>(prog_id);
      std::vector<_variant_t> custom;
      add_in->OnConnection(self, ext_cm_Startup, nullptr, custom);
      add_ins_.push_back({prog_id, add_in});
      connected_now.push_back(add_in);
      report.push_back(prog_id + L": connected");
    } catch (const platform::_com_error& e) {
      report.push_back(prog_id + L": " + description_of(e));
    }
  }
  for (const auto& add_in : connected_now) {
    try {
      std::vector<_variant_t> custom;
      add_in->OnStartupComplete(custom);
    } catch (const platform::_com_error& e) {
      log_->lines.push_back(L"OnStartupComplete: " + description_of(e));
    }
  }
  return report;
}

void application::disconnect_add_ins() {
  // Released in the reverse order of connection, each after its own clean-up.
  while (!add_ins_.empty()) {
    const connected_add_in leaving = add_ins_.back();
    add_ins_.pop_back();
    std::vector<_variant_t> custom;
    try {
      leaving.add_in->OnBeginShutdown(custom);
    } catch (const platform::_com_error& e) {
      log_->lines.push_back(leaving.prog_id + L" OnBeginShutdown: " + description_of(e));
    }
    try {
      leaving.add_in->OnDisconnection(ext_dm_HostShutdown, custom);
    } catch (const platform::_com_error& e) {
      log_->lines.push_back(leaving.prog_id + L" OnDisconnection: " + description_of(e));
    }
  }
}

std::optional<long> application::find_command(const std::wstring& caption) const {
  for (const auto& item : menu_bar_->menus)
    if (const auto found = find_in_menu(*item, caption)) return found;
  for (const auto& bar : toolbars_->list)
    for (long i = 1; i <= bar->Count(); ++i) {
      const auto button = bar->Button(i);
      if (platform::text::iequals(button->Caption(), caption) || platform::text::iequals(button->ScreenTip(), caption))
        return button->CommandId();
    }
  return std::nullopt;
}

void application::run_command(const std::wstring& caption) {
  const auto id = find_command(caption);
  if (!id) fail(platform::E_INVALIDARG, L"No menu entry or toolbar button is called \"" + caption + L"\".");
  const command_registration* command = add_in_->find(*id);
  const long user_number = command ? command->user_number : 0;
  log_->add(L"BeforeCommandRun",
            events_.fire([&](IApplicationEvents& sink) { sink.BeforeCommandRun(*id, user_number, caption); }));
  if (!command) return;  // one of the host's own commands
  if (!add_in_->run(*command)) fail(platform::E_INVALIDARG, L"The command \"" + caption + L"\" is disabled now.");
}

void application::run_simulation() {
  if (!document_) fail(platform::E_UNEXPECTED, L"No document is open to simulate.");
  document_->sim->run();
}

std::vector<std::wstring> application::take_event_failures() { return std::exchange(log_->lines, {}); }

}  // namespace host::model
