// Following the host: the application handed in binds its active document, the document's tools
// and its simulation; opening a document rebuilds the stored shapes of its tools, new, deleted and
// renamed tools update the loaded shapes, closing a document drops them, and the simulation's
// events give the simulated tools their shapes.
#include "shapeload/loader/esp_graphic.h"
#include "shapeload/loader/loader_errors.h"

namespace shapeload {
namespace {

// The modes of BindDocument: below kBindOnly the document's stored shapes are loaded anew.
constexpr int kBindApplication = 0;
constexpr int kNewDocument = 1;
constexpr int kTemplateOpened = 2;
constexpr int kDocumentOpened = 3;
constexpr int kBindOnly = 4;

// Binding follows the host as far as it can: a step that fails leaves that binding out.
template <class Step>
void Attempt(Step&& step) {
  try {
    step();
  } catch (...) {
    // Ignored on purpose: the object stays with whatever could be bound.
  }
}

}  // namespace

void QMEspGraphic::EspritApplication(const com_ptr<host::IApplication>& application) {
  AtComBoundary([&] {
    application_.bind(application);
    if (!application_) {
      ReleaseDocumentBindings();
      return;
    }
    com_ptr<host::IDocument> active;
    Attempt([&] { active = application_->ActiveDocument(); });
    if (active) BindDocument(kBindApplication);
  });
}

// m_BindDocument.
void QMEspGraphic::BindDocument(int mode) {
  if (!application_) return;
  com_ptr<host::IDocument> active;
  Attempt([&] { active = application_->ActiveDocument(); });
  if (!active) return;
  Attempt([&] { document_.bind(active); });
  Attempt([&] { tools_.bind(active->Tools()); });
  Attempt([&] { simulation_.bind(active->Simulation()); });
  if (mode >= kBindOnly) return;
  toolGeometries_->RemoveAll();
  Attempt([&] { LoadEspritToolShapes(tools_.source(), true); });
}

void QMEspGraphic::ReleaseDocumentBindings() {
  tools_.unbind();
  simulation_.unbind();
  document_.unbind();
}

// --- the application's events ------------------------------------------------------------------

void QMEspGraphic::AfterNewDocumentOpen() { BindDocument(kNewDocument); }

void QMEspGraphic::AfterTemplateOpen(const std::wstring&) { BindDocument(kTemplateOpened); }

void QMEspGraphic::AfterDocumentOpen(const std::wstring&) { BindDocument(kDocumentOpened); }

// A document that was open before any binding is bound at the next command, without loading.
void QMEspGraphic::BeforeCommandRun(long, long, const std::wstring&) {
  if (!document_) BindDocument(kBindOnly);
}

void QMEspGraphic::AfterDocumentClose() { ReleaseDocumentBindings(); }

// --- the document's, the tools' and the simulation's events ------------------------------------

void QMEspGraphic::BeforeDocumentClose() {
  toolGeometries_->RemoveAll();
  simulation_.unbind();
  tools_.unbind();
}

void QMEspGraphic::OnCreate(const com_ptr<host::ITool>& tool) {
  AtComBoundary([&] { LoadEspritToolShapeOf(tool, true); });
}

void QMEspGraphic::OnDelete(const com_ptr<host::ITool>& tool) {
  AtComBoundary([&] {
    const std::wstring toolId = tool->ToolID();
    // A tool without a loaded shape has nothing to remove; its missing-key error is ignored.
    Attempt([&] { toolGeometries_->Remove(platform::_variant_t(toolId)); });
  });
}

// A renamed tool takes its shape along, unless a shape is loaded under its new ToolID already.
void QMEspGraphic::OnModify(const std::wstring& old_tool_id, long change_code, const com_ptr<host::ITool>& tool) {
  if (change_code != host::change_tool_id) return;
  AtComBoundary([&] {
    const auto geometry = toolGeometries_->Find(old_tool_id);
    if (!geometry) return;
    toolGeometries_->Remove(platform::_variant_t(old_tool_id));
    SetKey(geometry, tool->ToolID());
    toolGeometries_->Add(geometry);
  });
}

void QMEspGraphic::OnBegin() {
  AtComBoundary([&] { ModifySimuTools(); });
}

void QMEspGraphic::OnSimulateTool(const com_ptr<host::ITool>& tool) {
  AtComBoundary([&] { UpdateSimulationTool(tool); });
}

}  // namespace shapeload
