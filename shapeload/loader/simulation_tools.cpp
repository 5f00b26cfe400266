// Simulated tools with their loaded shapes: when a simulation begins, a tool's first CUT
// component becomes the cutting profile of its simulated tool and every SHANK and NOCUT component
// a part of it in place of its old parts; while it runs, the shanks get their colour again.

#include "platform/text/text.h"
#include "shapeload/loader/esp_graphic.h"
#include "shapeload/loader/loader_functions.h"
#include "shapeload/loader/loader_messages.h"
#include "shapeload/loader/sim_objects.h"

namespace shapeload {
namespace {

using platform::com::com_ptr;

com_ptr<host::ITool> FindTool(const com_ptr<host::IDocument>& document, const std::wstring& toolId) {
  try {
    return document ? document->Tools()->Item(platform::_variant_t(toolId)) : nullptr;
  } catch (const platform::_com_error&) {
    return {};  // a simulated tool without a tool of its name in the document
  }
}

template <class Call>
void IgnoringErrors(Call&& call) {
  try {
    call();
  } catch (const platform::_com_error&) {
    // The host keeps what it had; the rest goes on as if the call had not been made.
  }
}

}  // namespace

// m_ModifySimuTools.
void QMEspGraphic::ModifySimuTools() {
  if (!simulation_) return;
  const auto machine = simulation_->Machine();
  if (!machine) return;
  const auto simTools = machine->Tools();
  for (long t = 1; t <= simTools->Count(); ++t) {
    const auto st = simTools->Item(platform::_variant_t(static_cast<int>(t)));
    const std::wstring name = st->Name();
    const auto tool = FindTool(document_.source(), name);
    auto geometry = toolGeometries_->Find(name);
    if (!geometry && tool && LoadEspritToolShapeOf(tool, true) == 0) geometry = toolGeometries_->Find(name);
    if (!geometry) continue;

    const auto oldParts = st->Parts();
    long transparency = 0;
    double step = 0;
    if (oldParts->Count() >= 1) {
      const auto first = oldParts->Item(1);
      transparency = first->Transparency();
      step = first->StepValue();
    }
    bool cutDone = false, cleared = false;
    const auto cutting = st.query<host::ISimCuttingTool>();
    const auto components = geometry->Components();
    for (long c = 1; c <= components->Count(); ++c) {
      const auto content = ContentOf(components->Item(platform::_variant_t(static_cast<int>(c))));
      const auto profile = content->profile();
      if (!profile) {
        ShowLibraryMessage(L"QuillmarkComponent.profile Is Nothing in m_ModifySimuTools\r\nSimTool: " + name,
                           platform::window::MB_OK | platform::window::MB_ICONEXCLAMATION);
        continue;
      }
      if (!cutting) continue;
      const double maxX = Functions::ProfileMaxX(*profile, *sim_);
      const long isCut = content->IsCut();
      if (isCut == kCut) {
        if (cutDone) continue;
        if (const auto coarser = Functions::CoarserStep(maxX, st->StepValue())) st->StepValue(*coarser);
        IgnoringErrors([&] { cutting->CuttingProfile(profile); });
        cutDone = true;
        continue;
      }
      const auto part = sim_->NewToolPart();
      if (step > 0) part->StepValue(step);
      if (const auto coarser = Functions::CoarserStep(maxX, part->StepValue())) part->StepValue(*coarser);
      if (isCut == kShank) {
        part->Color(simulation_->ShankColor());
        if (simulation_->ShankTransparent()) part->Transparency(transparency);
      } else {
        part->Color(simulation_->HolderColor());
        if (simulation_->HolderTransparent()) part->Transparency(transparency);
      }
      part->Name(isCut == kShank ? L"SHANK" : L"HOLDER");
      IgnoringErrors([&] { part->Profile(profile); });
      part->Visible(true);
      if (!cleared) {
        while (oldParts->Count() > 0) oldParts->Remove(1);
        const auto holders = st->Holders();
        while (holders->Count() > 0) holders->Remove(1);
        cleared = true;
      }
      oldParts->Add(part);
    }
  }
}

// m_UpdateSimulationTool.
void QMEspGraphic::UpdateSimulationTool(const com_ptr<host::ITool>& tool) {
  if (!tool || !simulation_) return;
  com_ptr<host::ISimMachine> machine;
  IgnoringErrors([&] { machine = simulation_->Machine(); });
  if (!machine) return;
  com_ptr<host::ISimTool> st;
  IgnoringErrors([&] { st = machine->Tools()->Item(platform::_variant_t(tool->ToolID())); });
  if (!st || !toolGeometries_->Find(st->Name())) return;
  const auto parts = st->Parts();
  for (long p = 1; p <= parts->Count(); ++p) {
    const auto part = parts->Item(p);
    if (platform::text::to_upper(part->Name()) != L"SHANK") continue;
    part->Color(simulation_->ShankColor());
    if (simulation_->ShankTransparent()) part->Transparency(shankTransparency_);
  }
}

}  // namespace shapeload
