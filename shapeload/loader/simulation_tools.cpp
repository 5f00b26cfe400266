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

// A null document gives none, and so does a name the document's tools do not have, through the
// _com_error that raises.
com_ptr<host::ITool> find_tool(const com_ptr<host::IDocument>& document, const std::wstring& tool_id) {
  try {
    return document ? document->Tools()->Item(platform::_variant_t(tool_id)) : nullptr;
  } catch (const platform::_com_error&) {
    return {};  // a simulated tool without a tool of its name in the document
  }
}

// Only _com_error is swallowed; any other exception goes on to the caller.
template <class call_type>
void ignoring_errors(call_type&& call) {
  try {
    call();
  } catch (const platform::_com_error&) {
    // The host keeps what it had; the rest goes on as if the call had not been made.
  }
}

}  // namespace

// m_ModifySimuTools.
void QMEspGraphic::modify_simu_tools() {
  if (!simulation_) return;
  const auto machine = simulation_->Machine();
  if (!machine) return;
  const auto sim_tools = machine->Tools();
  for (long t = 1; t <= sim_tools->Count(); ++t) {
    const auto st = sim_tools->Item(platform::_variant_t(static_cast<int>(t)));
    const std::wstring name = st->Name();
    const auto tool = find_tool(document_.source(), name);
    auto geometry = tool_geometries_->find(name);
    // When no shape is loaded for the name, the tool's own shape is loaded, and the geometry is
    // looked up again only when that load returns 0.
    if (!geometry && tool && load_esprit_tool_shape_of(tool, true) == 0) geometry = tool_geometries_->find(name);
    if (!geometry) continue;

    const auto old_parts = st->Parts();
    long transparency = 0;
    double step = 0;
    // Transparency and step are read from the first old part before the old parts can be removed,
    // and are reused for the new parts.
    if (old_parts->Count() >= 1) {
      const auto first = old_parts->Item(1);
      transparency = first->Transparency();
      step = first->StepValue();
    }
    bool cutDone = false, cleared = false;
    const auto cutting = st.query<host::ISimCuttingTool>();
    const auto components = geometry->Components();
    for (long c = 1; c <= components->Count(); ++c) {
      const auto content = content_of(components->Item(platform::_variant_t(static_cast<int>(c))));
      const auto profile = content->profile();
      if (!profile) {
        show_library_message(L"QuillmarkComponent.profile Is Nothing in m_ModifySimuTools\r\nSimTool: " + name,
                             platform::window::MB_OK | platform::window::MB_ICONEXCLAMATION);
        continue;
      }
      // A tool that is not a cutting tool gets nothing, but components without a profile are still
      // reported first.
      if (!cutting) continue;
      const double max_x = Functions::ProfileMaxX(*profile, *sim_);
      const long is_cut = content->IsCut();
      // Only the first CUT component becomes the cutting profile; later ones are skipped. The
      // tool's own step is made coarser for it first.
      if (is_cut == cut) {
        if (cutDone) continue;
        if (const auto coarser = Functions::coarser_step(max_x, st->StepValue())) st->StepValue(*coarser);
        ignoring_errors([&] { cutting->CuttingProfile(profile); });
        cutDone = true;
        continue;
      }
      const auto part = sim_->new_tool_part();
      // A positive step of the old first part is taken over, then coarsened if the profile would
      // need too many steps.
      if (step > 0) part->StepValue(step);
      if (const auto coarser = Functions::coarser_step(max_x, part->StepValue())) part->StepValue(*coarser);
      if (is_cut == shank) {
        part->Color(simulation_->ShankColor());
        if (simulation_->ShankTransparent()) part->Transparency(transparency);
      } else {
        part->Color(simulation_->HolderColor());
        if (simulation_->HolderTransparent()) part->Transparency(transparency);
      }
      part->Name(is_cut == shank ? L"SHANK" : L"HOLDER");
      ignoring_errors([&] { part->Profile(profile); });
      part->Visible(true);
      // Old parts and holders are removed only once the first new part is ready, so a tool whose
      // components are all CUT keeps its old parts and holders.
      if (!cleared) {
        while (old_parts->Count() > 0) old_parts->Remove(1);
        const auto holders = st->Holders();
        while (holders->Count() > 0) holders->Remove(1);
        cleared = true;
      }
      old_parts->Add(part);
    }
  }
}

// m_UpdateSimulationTool.
void QMEspGraphic::update_simulation_tool(const com_ptr<host::ITool>& tool) {
  // Any error finding the machine or the simulated tool ends the call silently, and only tools
  // with a loaded shape are recoloured.
  if (!tool || !simulation_) return;
  com_ptr<host::ISimMachine> machine;
  ignoring_errors([&] { machine = simulation_->Machine(); });
  if (!machine) return;
  com_ptr<host::ISimTool> st;
  ignoring_errors([&] { st = machine->Tools()->Item(platform::_variant_t(tool->ToolID())); });
  if (!st || !tool_geometries_->find(st->Name())) return;
  const auto parts = st->Parts();
  for (long p = 1; p <= parts->Count(); ++p) {
    const auto part = parts->Item(p);
    // Part names are compared in capitals, so "Shank" and "shank" are recoloured too.
    if (platform::text::to_upper(part->Name()) != L"SHANK") continue;
    part->Color(simulation_->ShankColor());
    if (simulation_->ShankTransparent()) part->Transparency(shank_transparency_);
  }
}

}  // namespace shapeload
