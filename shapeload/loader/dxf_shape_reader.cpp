// A DXF shape file into components: the contours of each layer chained into profiles, turned
// from the shape generator's coordinates (X along the tool axis) into the host's (X the distance
// from the axis), closed towards the axis and converted into simulation profiles.
#include <cmath>
#include <memory>
#include <string>

#include "platform/text/text.h"
#include "shapeload/dxf/dxf_arc.h"
#include "shapeload/dxf/dxf_circle.h"
#include "shapeload/dxf/dxf_file.h"
#include "shapeload/dxf/dxf_line.h"
#include "shapeload/dxf/dxf_point.h"
#include "shapeload/dxf/functions.h"
#include "shapeload/loader/loader_errors.h"
#include "shapeload/loader/loader_messages.h"
#include "shapeload/loader/shape_readers.h"
#include "shapeload/loader/sim_objects.h"
#include "shapeload/loader/tool_geometry.h"

namespace shapeload {
namespace {

constexpr double chain_tolerance = 0.0001;
// An open contour's end nearer to the axis than this is on the axis already.
constexpr double axis_tolerance = 0.0001;

struct layer_code {
  const wchar_t* name;
  long is_cut;
};
// Read in this order, so all CUT components come first.
constexpr layer_code layers[] = {{L"CUT", cut}, {L"SHANK", shank}, {L"NOCUT", no_cut}};

// Turns a profile so that it runs towards smaller X, or at equal X towards larger Y.
void orient(const DxfUtility& utility, DxfProfile& profile) {
  const auto& entities = *profile.Entities();
  const auto start = utility.ExtremityPoint(*entities.Item(1), 1);
  const auto end = utility.ExtremityPoint(*entities.Item(entities.Count()), 2);
  if (!start || !end) return;
  const bool reverse = end->X() != start->X() ? end->X() > start->X() : end->Y() < start->Y();
  if (reverse) utility.ReverseProfile(profile);
}

// Closes an open profile towards the axis X = 0 at both ends: a line from the axis to an end that
// lies beyond it, or a line's end pulled onto the axis when it lies on the other side.
void close_towards_axis(const DxfUtility& utility, DxfProfile& profile) {
  auto& entities = *profile.Entities();
  const auto first = entities.Item(1);
  const auto start = utility.ExtremityPoint(*first, 1);
  if (start && start->X() >= 0 && std::fabs(start->X()) > axis_tolerance) {
    const auto line = std::static_pointer_cast<DxfLine>(entities.Add(dxf_entity_type::line, 1));
    line->StartPoint()->SetXyz(0, start->Y(), start->Z());
    line->EndPoint()->AssignFrom(start);
  } else if (start && start->X() < 0 && first->EntityType() == dxf_entity_type::line) {
    static_cast<DxfLine&>(*first).StartPoint()->set_x(0);
  }

  const auto last = entities.Item(entities.Count());
  const auto end = utility.ExtremityPoint(*last, 2);
  if (end && end->X() >= 0 && std::fabs(end->X()) > axis_tolerance) {
    const auto line = std::static_pointer_cast<DxfLine>(entities.Add(dxf_entity_type::line));
    line->StartPoint()->AssignFrom(end);
    line->EndPoint()->SetXyz(0, end->Y(), end->Z());
  } else if (end && end->X() < 0 && last->EntityType() == dxf_entity_type::line) {
    static_cast<DxfLine&>(*last).EndPoint()->set_x(0);
  }
}

// The arc's or circle's radius, axes and world centre on the simulation object.
template <class sim_centred_type>
void fill_centred(const DxfFile& dxf, dxf_centred_entity& entity, sim_centred_type& target) {
  target.Radius(entity.Radius());
  entity.Normal()->Normalize();
  const auto axes = dxf.Utility()->GetOCS(entity.Normal());
  target.AxisU()->SetXYZ(axes.x_axis->X(), axes.x_axis->Y(), axes.x_axis->Z());
  target.AxisV()->SetXYZ(axes.y_axis->X(), axes.y_axis->Y(), axes.y_axis->Z());
  const auto centre = dxf.Utility()->GetEntityWCSPoints(entity).at(0);
  target.CenterPoint()->SetXYZ(centre->X(), centre->Y(), centre->Z());
}

// m_CreateSimuElementFromDxfEntity.
com_ptr<host::ISimElement> sim_element_of(IDxfEntity& entity, const DxfFile& dxf, sim_objects& sim) {
  switch (entity.EntityType()) {
    case dxf_entity_type::point: {
      const auto& point = static_cast<DxfPoint&>(entity);
      return sim.new_point(point.X(), point.Y(), point.Z());
    }
    case dxf_entity_type::line: {
      const auto& line = static_cast<DxfLine&>(entity);
      const auto& s = *line.StartPoint();
      const auto& e = *line.EndPoint();
      return sim.new_line(s.X(), s.Y(), s.Z(), e.X(), e.Y(), e.Z());
    }
    case dxf_entity_type::arc: {
      auto& arc = static_cast<DxfArc&>(entity);
      const auto sim_arc = sim.new_arc();
      fill_centred(dxf, arc, *sim_arc);
      sim_arc->StartAngle(Functions::DegreesToRadians(arc.StartAngle()));
      sim_arc->EndAngle(Functions::DegreesToRadians(arc.EndAngle()));
      if (sim_arc->Reversed()) sim_arc->Reverse();
      return sim_arc;
    }
    case dxf_entity_type::circle: {
      const auto circle = sim.new_circle();
      fill_centred(dxf, static_cast<DxfCircle&>(entity), *circle);
      return circle;
    }
  }
  return {};
}

// m_CreateSimuProfileFromDxfProfile: the entities as one simulation profile, a line bridging two
// that do not meet; none when the profile is empty or cannot be converted (then a box tells why,
// whatever silence the loading methods keep, and the layer goes on without it).
com_ptr<host::ISimProfile> sim_profile_of(const DxfProfile& profile, const DxfFile& dxf, sim_objects& sim) {
  if (profile.Entities()->Count() == 0) return {};
  try {
    const auto utility = sim.new_utility();
    const auto sim_profile = sim.new_profile();
    for (const auto& entity : *profile.Entities()) {
      const auto element = sim_element_of(*entity, dxf, sim);
      if (!element) continue;
      if (sim_profile->Count() > 0) {
        const auto end = utility->ExtremityPoint(sim_profile->Item(sim_profile->Count()), 2);
        const auto start = utility->ExtremityPoint(element, 1);
        if (!start->IsCoincident(end)) sim_profile->Add(sim.new_line(*end, *start));
      }
      sim_profile->Add(element);
    }
    if (profile.IsClosed() && sim_profile->Count() > 1) {
      const auto start = utility->ExtremityPoint(sim_profile->Item(1), 1);
      const auto end = utility->ExtremityPoint(sim_profile->Item(sim_profile->Count()), 2);
      if (!start->IsCoincident(end)) sim_profile->Add(sim.new_line(*end, *start));
    }
    return sim_profile;
  } catch (...) {
    const auto error = std::current_exception();
    show_library_message(L"Error in m_CreateSimuProfileFromDxfProfile\r\n" + std::to_wstring(error_number(error)) +
                             L"\r\n" + error_description(error),
                         platform::window::MB_OK | platform::window::MB_ICONEXCLAMATION);
    return {};
  }
}

// m_LoadLayerProfiles: the components of one layer.
void load_layer_profiles(const DxfFile& dxf, const layer_code& layer, QMEspToolComponents& into, sim_objects& sim) {
  const auto found = dxf.Layers()->GetLayer(layer.name);
  if (!found) return;
  const auto clone = dxf.Entities()->GetEntitiesByLayer(found)->Clone();
  if (clone->Count() == 0) return;
  const DxfUtility& utility = *dxf.Utility();
  const auto profiles = utility.SearchForProfiles(*clone, chain_tolerance);
  for (const auto& profile : profiles) {
    orient(utility, *profile);
    utility.TransformProfile(*profile, 0, 0, 0, 0, 0, -90);
    if (!profile->IsClosed()) close_towards_axis(utility, *profile);
  }
  for (const auto& profile : profiles)
    if (const auto sim_profile = sim_profile_of(*profile, dxf, sim)) into.AddComponent(layer.is_cut, sim_profile);
  clone->RemoveAll();
}

}  // namespace

long read_dxf_shape(const std::filesystem::path& file, QMEspToolComponents& into, sim_objects& sim) {
  DxfFile dxf;
  dxf.OpenFile(file);
  for (const auto& layer : layers) load_layer_profiles(dxf, layer, into, sim);
  return dxf.is_complete() && into.Count() > 0 ? load_result::loaded : load_result::dxf_no_shape;
}

}  // namespace shapeload
