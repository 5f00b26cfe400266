// Following the host: the application handed in binds its active document, the document's tools
// and its simulation; opening a document rebuilds the stored shapes of its tools, new, deleted and
// renamed tools update the loaded shapes, closing a document drops them, and the simulation's
// events give the simulated tools their shapes.
#include "shapeload/loader/esp_graphic.h"
#include "shapeload/loader/loader_errors.h"

namespace shapeload {
namespace {

// The modes of bind_document: below bind_only the document's stored shapes are loaded anew.
constexpr int bind_application = 0;
constexpr int new_document = 1;
constexpr int template_opened = 2;
constexpr int document_opened = 3;
constexpr int bind_only = 4;

// Binding follows the host as far as it can: a step that fails leaves that binding out.
template <class step_type>
void attempt(step_type&& step) {
  try {
    step();
  } catch (...) {
    // Ignored on purpose: the object stays with whatever could be bound.
  }
}

}  // namespace

void QMEspGraphic::EspritApplication(const com_ptr<host::IApplication>& application) {
  at_com_boundary([&] {
    application_.bind(application);
    if (!application_) {
      release_document_bindings();
      return;
    }
    com_ptr<host::IDocument> active;
    attempt([&] { active = application_->ActiveDocument(); });
    if (active) bind_document(bind_application);
  });
}

// m_BindDocument.
void QMEspGraphic::bind_document(int mode) {
  if (!application_) return;
  com_ptr<host::IDocument> active;
  attempt([&] { active = application_->ActiveDocument(); });
  if (!active) return;
  attempt([&] { document_.bind(active); });
  attempt([&] { tools_.bind(active->Tools()); });
  attempt([&] { simulation_.bind(active->Simulation()); });
  if (mode >= bind_only) return;
  tool_geometries_->RemoveAll();
  attempt([&] { LoadEspritToolShapes(tools_.source(), true); });
}

void QMEspGraphic::release_document_bindings() {
  tools_.unbind();
  simulation_.unbind();
  document_.unbind();
}

// --- the application's events ------------------------------------------------------------------

void QMEspGraphic::AfterNewDocumentOpen() { bind_document(new_document); }

void QMEspGraphic::AfterTemplateOpen(const std::wstring&) { bind_document(template_opened); }

void QMEspGraphic::AfterDocumentOpen(const std::wstring&) { bind_document(document_opened); }

// A document that was open before any binding is bound at the next command, without loading.
void QMEspGraphic::BeforeCommandRun(long, long, const std::wstring&) {
  if (!document_) bind_document(bind_only);
}

void QMEspGraphic::AfterDocumentClose() { release_document_bindings(); }

// --- the document's, the tools' and the simulation's events ------------------------------------

void QMEspGraphic::BeforeDocumentClose() {
  tool_geometries_->RemoveAll();
  simulation_.unbind();
  tools_.unbind();
}

void QMEspGraphic::OnCreate(const com_ptr<host::ITool>& tool) {
  at_com_boundary([&] { load_esprit_tool_shape_of(tool, true); });
}

void QMEspGraphic::OnDelete(const com_ptr<host::ITool>& tool) {
  at_com_boundary([&] {
    const std::wstring tool_id = tool->ToolID();
    // A tool without a loaded shape has nothing to remove; its missing-key error is ignored.
    attempt([&] { tool_geometries_->Remove(platform::_variant_t(tool_id)); });
  });
}

// A renamed tool takes its shape along, unless a shape is loaded under its new ToolID already.
void QMEspGraphic::OnModify(const std::wstring& old_tool_id, long change_code, const com_ptr<host::ITool>& tool) {
  if (change_code != host::change_tool_id) return;
  at_com_boundary([&] {
    const auto geometry = tool_geometries_->find(old_tool_id);
    if (!geometry) return;
    tool_geometries_->Remove(platform::_variant_t(old_tool_id));
    set_key(geometry, tool->ToolID());
    tool_geometries_->Add(geometry);
  });
}

void QMEspGraphic::OnBegin() {
  at_com_boundary([&] { modify_simu_tools(); });
}

void QMEspGraphic::OnSimulateTool(const com_ptr<host::ITool>& tool) {
  at_com_boundary([&] { update_simulation_tool(tool); });
}

}  // namespace shapeload
