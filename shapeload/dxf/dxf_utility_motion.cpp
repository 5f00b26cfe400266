// Changing entities in place: reversing their direction and moving or turning whole profiles.
#include <vector>

#include "shapeload/dxf/dxf_arc.h"
#include "shapeload/dxf/dxf_circle.h"
#include "shapeload/dxf/dxf_line.h"
#include "shapeload/dxf/dxf_point.h"
#include "shapeload/dxf/dxf_utility.h"
#include "shapeload/dxf/functions.h"
#include "shapeload/dxf/matrix4.h"

namespace shapeload {
namespace {

// Gives a centred entity the OCS centre of the world point `centre` under `normal` (already the
// entity's new normal), and returns the axes so that an arc can place its angles with them.
OcsAxes PlaceCentre(const DxfUtility& utility, DxfCentredEntity& entity, const GeomPoint& centre) {
  const auto& normal = entity.Normal();
  auto axes = utility.GetOCS(normal);
  entity.CenterPoint()->AssignFrom(utility.WCStoOCS(centre, *axes.XAxis, *axes.YAxis, *normal));
  return axes;
}

// Gives an arc (normal already set) the centre and the angles that run from the world point
// `start` to the world point `end` counter-clockwise; the end angle gets 360 more when it would be
// less than the start angle. The radius stays.
void PlaceArc(const DxfUtility& utility, DxfArc& arc, const GeomPoint& centre, const GeomPoint& start,
              const GeomPoint& end) {
  const auto axes = PlaceCentre(utility, arc, centre);
  const auto& c = *arc.CenterPoint();
  auto angleOf = [&](const GeomPoint& world) {
    const auto p = utility.WCStoOCS(world, *axes.XAxis, *axes.YAxis, *arc.Normal());
    return Functions::DirectionAngle360(Finite(p->Y() - c.Y()), Finite(p->X() - c.X()));
  };
  const double startAngle = angleOf(start);
  double endAngle = angleOf(end);
  if (endAngle < startAngle) endAngle += 360;
  arc.SetStartAngle(startAngle);
  arc.SetEndAngle(endAngle);
}

// A normal travels through the matrix like a point and is normalised afterwards.
void TransformNormal(GeomVector& normal, const Matrix4& m) {
  const auto moved = TransformPoint(GeomPoint(normal.X(), normal.Y(), normal.Z()), m);
  normal.SetXyz(moved->X(), moved->Y(), moved->Z());
  normal.Normalize();
}

void TransformInPlace(GeomPoint& point, const Matrix4& m) { point.AssignFrom(TransformPoint(point, m)); }

}  // namespace

void DxfUtility::Reverse(IDxfEntity& entity) const {
  switch (entity.EntityType()) {
    case DxfEntityType::line: static_cast<DxfLine&>(entity).Reverse(); return;
    case DxfEntityType::arc: {
      auto& arc = static_cast<DxfArc&>(entity);
      const auto points = GetEntityWCSPoints(arc);
      arc.Normal()->Reverse();
      PlaceArc(*this, arc, *points[0], *points[2], *points[1]);
      return;
    }
    case DxfEntityType::Circle: {
      auto& circle = static_cast<DxfCircle&>(entity);
      const auto centre = GetEntityWCSPoints(circle)[0];
      circle.Normal()->Reverse();
      PlaceCentre(*this, circle, *centre);
      return;
    }
    case DxfEntityType::Point: return;
  }
}

void DxfUtility::ReverseProfile(DxfProfile& profile) const {
  const auto& entities = *profile.Entities();
  if (entities.Count() == 0) return;
  std::vector<std::shared_ptr<IDxfEntity>> reversed;
  for (const auto& entity : entities) {
    Reverse(*entity);
    reversed.push_back(entity);
  }
  profile.Entities()->RemoveAll();
  for (auto it = reversed.rbegin(); it != reversed.rend(); ++it) profile.Entities()->AddEntity(*it);
}

std::shared_ptr<GeomPoint> DxfUtility::ExtremityPoint(const IDxfEntity& entity, int flag) const {
  if (flag != 1 && flag != 2) return nullptr;
  switch (entity.EntityType()) {
    case DxfEntityType::line: {
      const auto& line = static_cast<const DxfLine&>(entity);
      return flag == 1 ? line.StartPoint() : line.EndPoint();
    }
    case DxfEntityType::arc: return GetEntityWCSPoints(entity)[flag];
    case DxfEntityType::Circle: return GetEntityWCSPoints(entity)[1];
    case DxfEntityType::Point: return nullptr;
  }
  return nullptr;
}

void DxfUtility::TransformProfile(DxfProfile& profile, double x, double y, double z, double a, double b,
                                  double c) const {
  Matrix4 m = IdentityMatrix();
  m = MultiplyMatrix(m, TranslationMatrix(x, y, z));
  m = MultiplyMatrix(m, RotationMatrixZ(c));
  m = MultiplyMatrix(m, RotationMatrixY(b));
  m = MultiplyMatrix(m, RotationMatrixX(a));

  for (const auto& entity : *profile.Entities()) {
    switch (entity->EntityType()) {
      case DxfEntityType::Point: {
        TransformInPlace(*static_cast<DxfPoint&>(*entity).Point(), m);
        TransformNormal(*entity->Normal(), m);
        break;
      }
      case DxfEntityType::line: {
        auto& line = static_cast<DxfLine&>(*entity);
        TransformInPlace(*line.StartPoint(), m);
        TransformInPlace(*line.EndPoint(), m);
        TransformNormal(*line.Normal(), m);
        break;
      }
      case DxfEntityType::arc: {
        auto& arc = static_cast<DxfArc&>(*entity);
        const auto points = GetEntityWCSPoints(arc);
        TransformNormal(*arc.Normal(), m);
        for (const auto& point : points) TransformInPlace(*point, m);
        PlaceArc(*this, arc, *points[0], *points[1], *points[2]);
        break;
      }
      case DxfEntityType::Circle: {
        auto& circle = static_cast<DxfCircle&>(*entity);
        const auto centre = GetEntityWCSPoints(circle)[0];
        TransformNormal(*circle.Normal(), m);
        TransformInPlace(*centre, m);
        PlaceCentre(*this, circle, *centre);
        break;
      }
    }
  }
}

}  // namespace shapeload
