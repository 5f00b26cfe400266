#include "addin/connect/connect.h"

#include <array>
#include <cmath>

#include "addin/connect/toolbar_position.h"
#include "addin/services/environment.h"
#include "addin/services/run_time_errors.h"
#include "addin/services/settings.h"
#include "platform/com/activation.h"
#include "platform/file/path_text.h"
#include "platform/process/process.h"

namespace addin {
namespace {

using platform::_variant_t;
using platform::com::argument;
using platform::com::dispatch_member;
using platform::com::invoke_kind;

constexpr long show_hide_toolbar = 0;
constexpr long tool_from_quillmark = 1;
constexpr long tool_list_to_quillmark = 2;

// The library this code is part of: the add-in library when the host loaded it.
std::filesystem::path own_library_file() {
  static const int anchor = 0;
  return platform::process::module_path(&anchor).value_or(std::filesystem::path());
}

// Runs when a command ends, by any way: the command's document binding is released and the
// import's busy flag cleared, so a failed command leaves neither behind.
class command_scope {
 public:
  command_scope(module_state& state, platform::com::event_binding<host::IDocument, host::IDocumentEvents>& document)
      : state_(state), document_(document) {}
  ~command_scope() {
    document_.unbind();
    state_.ImportBusy = false;
  }
  command_scope(const command_scope&) = delete;
  command_scope& operator=(const command_scope&) = delete;

 private:
  module_state& state_;
  platform::com::event_binding<host::IDocument, host::IDocumentEvents>& document_;
};

}  // namespace

Connect::Connect(std::unique_ptr<addin_handlers> handlers) : Connect(own_library_file(), std::move(handlers)) {}

Connect::Connect(std::filesystem::path library_file, std::unique_ptr<addin_handlers> handlers)
    : state_(std::move(library_file)),
      handlers_(std::move(handlers)),
      application_(static_cast<host::IApplicationEvents*>(this)),
      add_in_(static_cast<host::IAddInEvents*>(this)),
      document_(static_cast<host::IDocumentEvents*>(this)),
      simulation_(static_cast<host::ISimulationEvents*>(this)),
      tools_(static_cast<host::IToolsEvents*>(this)) {}

Connect::~Connect() {
  // The last of the three clean-ups: whatever an earlier one released already fails here quietly,
  // so the position saved then is not overwritten.
  remove_from_host();
  state_.release_language_ini();
  tools_.unbind();
  state_.ShapeLoader = nullptr;  // without clearing its application first
  simulation_.unbind();
  toolbar_ = nullptr;
  document_.unbind();
  application_.unbind();
  state_.Application = nullptr;
  add_in_.unbind();
}

// --- Connection and shutdown ---------------------------------------------------------------------

void Connect::OnConnection(const com_ptr<platform::com::IDispatch>& CallingApplication, long,
                           const com_ptr<platform::com::IDispatch>&, std::vector<_variant_t>&) {
  // Up to the menu look-up a failure ends the connection, and the host hears of it.
  state_.Application = platform::com::com_cast<host::IApplication>(CallingApplication);
  application_.bind(state_.Application);
  add_in_.bind(must(state_.Application).AddIn());
  cookie_ = must(add_in_.source()).GetCookie();
  state_.AddInName = L"QMEsprit";
  create_shape_loader();
  for (long user_number : {show_hide_toolbar, tool_from_quillmark, tool_list_to_quillmark})
    command_ids_[static_cast<std::size_t>(user_number)] = add_in_->AddCommand(cookie_, user_number, state_.AddInName);
  menu_ = ui::find_add_in_menu(*state_.Application);

  // From here on a failing step is skipped.
  ui::put_menu_entry(menu_, state_.AddInName, command_ids_[show_hide_toolbar]);
  toolbar_ = ui::build_toolbar(state_, command_ids_);
  skip_failure([&] { BindDocument(0); });
}

void Connect::create_shape_loader() {
  state_.ShapeLoader = platform::com::create_instance<shapeload::_QMEspGraphic>(shapeload::progid_qm_esp_graphic);
  shapeload::_QMEspGraphic& loader = *state_.ShapeLoader;
  loader.EspritApplication(state_.Application);
  // The shape generator's file name, written directly after the folder the variable names.
  loader.ShapeCreationProgram(global::GetEnvironmentValue(state_, L"QMEspritInstallPath") + L"QMxTShape");
  loader.TransferDirectory(global::GetEnvironmentValue(state_, L"QMEspritUserModelsPath"));
  loader.ShankColor(host::rgb(150, 150, 150));
  loader.ShankTransparency(0);
  loader.KeepLoadedGeofiles(true);
}

void Connect::remove_from_host() {
  skip_failure([&] { mToolBar::SaveToolbarPosition(toolbar_, state_.AddInName); });
  ui::remove_menu_entry(menu_, state_.AddInName);
  menu_ = nullptr;
  ui::remove_toolbar(state_);
}

void Connect::OnBeginShutdown(std::vector<_variant_t>&) {
  // A loader released already (after a disconnection) goes back to the host, and nothing else is
  // done.
  must(state_.ShapeLoader).EspritApplication(nullptr);
  state_.ShapeLoader = nullptr;
  take_down(true);
}

void Connect::OnDisconnection(long, std::vector<_variant_t>&) {
  // As the shutdown, every step skipped when it fails, and the document stays bound.
  skip_failure([&] { must(state_.ShapeLoader).EspritApplication(nullptr); });
  state_.ShapeLoader = nullptr;
  take_down(false);
}

void Connect::take_down(bool release_document) {
  remove_from_host();
  simulation_.unbind();
  toolbar_ = nullptr;
  add_in_.unbind();
  if (release_document) document_.unbind();
  application_.unbind();
  state_.Application = nullptr;
}

// --- Document binding -------------------------------------------------------------------------------

void Connect::BindDocument(short mode) {
  const com_ptr<host::IDocument> active = must(state_.Application).ActiveDocument();
  if (!active) return;  // the bindings stay as they are
  document_.bind(active);
  simulation_.bind(active->Simulation());
  tools_.bind(active->Tools());
  must(must(state_.ShapeLoader).ToolGeometries()).RemoveAll();
  // At the connection the loader rebuilt the shapes itself when it got the application.
  if (mode != 0) state_.ShapeLoader->LoadEspritToolShapes(tools_.source(), false);
}

void Connect::AfterNewDocumentOpen() { BindDocument(1); }
void Connect::AfterTemplateOpen(const std::wstring&) { BindDocument(2); }
void Connect::AfterDocumentOpen(const std::wstring&) { BindDocument(3); }

void Connect::BeforeDocumentClose() {
  tools_.unbind();
  must(must(state_.ShapeLoader).ToolGeometries()).RemoveAll();
}

// --- Commands ---------------------------------------------------------------------------------------

void Connect::OnCommand(long Cookie, long nCmdId) {
  if (Cookie != cookie_) return;  // another add-in's command
  const command_scope scope(state_, document_);
  if (nCmdId > 0) document_.bind(must(state_.Application).ActiveDocument());
  switch (nCmdId) {
    case show_hide_toolbar: toggle_toolbar(); break;
    case tool_from_quillmark: handlers_->ImportTools(state_); break;
    case tool_list_to_quillmark: handlers_->ExportToolList(state_); break;
    default: break;  // runs nothing
  }
}

void Connect::toggle_toolbar() {
  host::IToolbar& toolbar = must(toolbar_);
  toolbar.Visible(!toolbar.Visible());
}

void Connect::OnCommandUI(long Cookie, long UserID, bool& Enabled, bool) {
  // Whatever the cookie: a modified tool gets its deferred update first.
  handlers_->apply_pending_tool_update(state_);
  if (Cookie != cookie_) return;
  // Commands 1 and 2 need an open document; one that cannot be read counts as none.
  bool document_open = false;
  skip_failure([&] { document_open = static_cast<bool>(must(state_.Application).ActiveDocument()); });
  Enabled = !(UserID > 0 && !document_open);
}

// --- Tool and simulation events ---------------------------------------------------------------------

void Connect::OnModify(const std::wstring&, long, const com_ptr<host::ITool>& Tool) {
  handlers_->ToolModified(state_, Tool);
}

void Connect::OnDelete(const com_ptr<host::ITool>& Tool) { handlers_->tool_deleted(state_, Tool); }

void Connect::AfterBegin() { handlers_->simulation_began(state_, simulation_.source()); }

// --- _Connect ---------------------------------------------------------------------------------------

long Connect::RefreshQuillmarkShapes(const com_ptr<host::IDocument>& ActDocument) {
  return must(state_.ShapeLoader).GetQuillmarkShapes(must(ActDocument).Tools(), false);
}

std::wstring Connect::GetAppTextFile() { return platform::file::path_to_text(global::GetLanguageFile(state_)); }

double Connect::PI() { return 4 * std::atan(1.0); }

std::span<const dispatch_member<Connect>> Connect::late_bound_members() {
  static const std::array<dispatch_member<Connect>, 3> members{{
      {L"RefreshQuillmarkShapes", invoke_kind::call, 1, 1,
       [](Connect& c, int, std::span<const _variant_t> a) {
         return _variant_t::of_i4(static_cast<std::int32_t>(
             c.RefreshQuillmarkShapes(platform::com::variant_object<host::IDocument>(argument(a, 0)))));
       }},
      {L"GetAppTextFile", invoke_kind::call, 0, 0,
       [](Connect& c, int, std::span<const _variant_t>) { return _variant_t(c.GetAppTextFile()); }},
      {L"PI", invoke_kind::call, 0, 0, [](Connect& c, int, std::span<const _variant_t>) { return _variant_t(c.PI()); }},
  }};
  return members;
}

}  // namespace addin
