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

constexpr double kChainTolerance = 0.0001;
// An open contour's end nearer to the axis than this is on the axis already.
constexpr double kAxisTolerance = 0.0001;

struct LayerCode {
  const wchar_t* name;
  long isCut;
};
// Read in this order, so all CUT components come first.
constexpr LayerCode layers[] = {{L"CUT", kCut}, {L"SHANK", kShank}, {L"NOCUT", kNoCut}};

// Turns a profile so that it runs towards smaller X, or at equal X towards larger Y.
void Orient(const DxfUtility& utility, DxfProfile& profile) {
  const auto& entities = *profile.Entities();
  const auto start = utility.ExtremityPoint(*entities.Item(1), 1);
  const auto end = utility.ExtremityPoint(*entities.Item(entities.Count()), 2);
  if (!start || !end) return;
  const bool reverse = end->X() != start->X() ? end->X() > start->X() : end->Y() < start->Y();
  if (reverse) utility.ReverseProfile(profile);
}

// Closes an open profile towards the axis X = 0 at both ends: a line from the axis to an end that
// lies beyond it, or a line's end pulled onto the axis when it lies on the other side.
void CloseTowardsAxis(const DxfUtility& utility, DxfProfile& profile) {
  auto& entities = *profile.Entities();
  const auto first = entities.Item(1);
  const auto start = utility.ExtremityPoint(*first, 1);
  if (start && start->X() >= 0 && std::fabs(start->X()) > kAxisTolerance) {
    const auto line = std::static_pointer_cast<DxfLine>(entities.Add(DxfEntityType::line, 1));
    line->StartPoint()->SetXyz(0, start->Y(), start->Z());
    line->EndPoint()->AssignFrom(start);
  } else if (start && start->X() < 0 && first->EntityType() == DxfEntityType::line) {
    static_cast<DxfLine&>(*first).StartPoint()->SetX(0);
  }

  const auto last = entities.Item(entities.Count());
  const auto end = utility.ExtremityPoint(*last, 2);
  if (end && end->X() >= 0 && std::fabs(end->X()) > kAxisTolerance) {
    const auto line = std::static_pointer_cast<DxfLine>(entities.Add(DxfEntityType::line));
    line->StartPoint()->AssignFrom(end);
    line->EndPoint()->SetXyz(0, end->Y(), end->Z());
  } else if (end && end->X() < 0 && last->EntityType() == DxfEntityType::line) {
    static_cast<DxfLine&>(*last).EndPoint()->SetX(0);
  }
}

// The arc's or circle's radius, axes and world centre on the simulation object.
template <class SimCentred>
void FillCentred(const DxfFile& dxf, DxfCentredEntity& entity, SimCentred& target) {
  target.Radius(entity.Radius());
  entity.Normal()->Normalize();
  const auto axes = dxf.Utility()->GetOCS(entity.Normal());
  target.AxisU()->SetXYZ(axes.XAxis->X(), axes.XAxis->Y(), axes.XAxis->Z());
  target.AxisV()->SetXYZ(axes.YAxis->X(), axes.YAxis->Y(), axes.YAxis->Z());
  const auto centre = dxf.Utility()->GetEntityWCSPoints(entity).at(0);
  target.CenterPoint()->SetXYZ(centre->X(), centre->Y(), centre->Z());
}

// m_CreateSimuElementFromDxfEntity.
com_ptr<host::ISimElement> SimElementOf(IDxfEntity& entity, const DxfFile& dxf, SimObjects& sim) {
  switch (entity.EntityType()) {
    case DxfEntityType::Point: {
      const auto& point = static_cast<DxfPoint&>(entity);
      return sim.NewPoint(point.X(), point.Y(), point.Z());
    }
    case DxfEntityType::line: {
      const auto& line = static_cast<DxfLine&>(entity);
      const auto& s = *line.StartPoint();
      const auto& e = *line.EndPoint();
      return sim.NewLine(s.X(), s.Y(), s.Z(), e.X(), e.Y(), e.Z());
    }
    case DxfEntityType::arc: {
      auto& arc = static_cast<DxfArc&>(entity);
      const auto simArc = sim.NewArc();
      FillCentred(dxf, arc, *simArc);
      simArc->StartAngle(Functions::DegreesToRadians(arc.StartAngle()));
      simArc->EndAngle(Functions::DegreesToRadians(arc.EndAngle()));
      if (simArc->Reversed()) simArc->Reverse();
      return simArc;
    }
    case DxfEntityType::Circle: {
      const auto circle = sim.NewCircle();
      FillCentred(dxf, static_cast<DxfCircle&>(entity), *circle);
      return circle;
    }
  }
  return {};
}

// m_CreateSimuProfileFromDxfProfile: the entities as one simulation profile, a line bridging two
// that do not meet; none when the profile is empty or cannot be converted (then a box tells why,
// whatever silence the loading methods keep, and the layer goes on without it).
com_ptr<host::ISimProfile> SimProfileOf(const DxfProfile& profile, const DxfFile& dxf, SimObjects& sim) {
  if (profile.Entities()->Count() == 0) return {};
  try {
    const auto utility = sim.NewUtility();
    const auto simProfile = sim.NewProfile();
    for (const auto& entity : *profile.Entities()) {
      const auto element = SimElementOf(*entity, dxf, sim);
      if (!element) continue;
      if (simProfile->Count() > 0) {
        const auto end = utility->ExtremityPoint(simProfile->Item(simProfile->Count()), 2);
        const auto start = utility->ExtremityPoint(element, 1);
        if (!start->IsCoincident(end)) simProfile->Add(sim.NewLine(*end, *start));
      }
      simProfile->Add(element);
    }
    if (profile.IsClosed() && simProfile->Count() > 1) {
      const auto start = utility->ExtremityPoint(simProfile->Item(1), 1);
      const auto end = utility->ExtremityPoint(simProfile->Item(simProfile->Count()), 2);
      if (!start->IsCoincident(end)) simProfile->Add(sim.NewLine(*end, *start));
    }
    return simProfile;
  } catch (...) {
    const auto error = std::current_exception();
    ShowLibraryMessage(L"Error in m_CreateSimuProfileFromDxfProfile\r\n" + std::to_wstring(ErrorNumber(error)) +
                           L"\r\n" + ErrorDescription(error),
                       platform::window::MB_OK | platform::window::MB_ICONEXCLAMATION);
    return {};
  }
}

// m_LoadLayerProfiles: the components of one layer.
void LoadLayerProfiles(const DxfFile& dxf, const LayerCode& layer, QMEspToolComponents& into, SimObjects& sim) {
  const auto found = dxf.Layers()->GetLayer(layer.name);
  if (!found) return;
  const auto clone = dxf.Entities()->GetEntitiesByLayer(found)->Clone();
  if (clone->Count() == 0) return;
  const DxfUtility& utility = *dxf.Utility();
  const auto profiles = utility.SearchForProfiles(*clone, kChainTolerance);
  for (const auto& profile : profiles) {
    Orient(utility, *profile);
    utility.TransformProfile(*profile, 0, 0, 0, 0, 0, -90);
    if (!profile->IsClosed()) CloseTowardsAxis(utility, *profile);
  }
  for (const auto& profile : profiles)
    if (const auto simProfile = SimProfileOf(*profile, dxf, sim)) into.AddComponent(layer.isCut, simProfile);
  clone->RemoveAll();
}

}  // namespace

long ReadDxfShape(const std::filesystem::path& file, QMEspToolComponents& into, SimObjects& sim) {
  DxfFile dxf;
  dxf.OpenFile(file);
  for (const auto& layer : layers) LoadLayerProfiles(dxf, layer, into, sim);
  return dxf.IsComplete() && into.Count() > 0 ? load_result::kLoaded : load_result::kDxfNoShape;
}

}  // namespace shapeload
