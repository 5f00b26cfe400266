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
ocs_axes place_centre(const DxfUtility& utility, dxf_centred_entity& entity, const GeomPoint& centre) {
  const auto& normal = entity.Normal();
  auto axes = utility.GetOCS(normal);
  entity.CenterPoint()->AssignFrom(utility.WCStoOCS(centre, *axes.x_axis, *axes.y_axis, *normal));
  return axes;
}

// Gives an arc (normal already set) the centre and the angles that run from the world point
// `start` to the world point `end` counter-clockwise; the end angle gets 360 more when it would be
// less than the start angle. The radius stays.
void place_arc(const DxfUtility& utility, DxfArc& arc, const GeomPoint& centre, const GeomPoint& start,
               const GeomPoint& end) {
  const auto axes = place_centre(utility, arc, centre);
  const auto& c = *arc.CenterPoint();
  auto angle_of = [&](const GeomPoint& world) {
    const auto p = utility.WCStoOCS(world, *axes.x_axis, *axes.y_axis, *arc.Normal());
    return Functions::DirectionAngle360(finite(p->Y() - c.Y()), finite(p->X() - c.X()));
  };
  const double start_angle = angle_of(start);
  double end_angle = angle_of(end);
  if (end_angle < start_angle) end_angle += 360;
  arc.set_start_angle(start_angle);
  arc.set_end_angle(end_angle);
}

// A normal travels through the matrix like a point and is normalised afterwards.
void transform_normal(GeomVector& normal, const matrix4& m) {
  const auto moved = TransformPoint(GeomPoint(normal.X(), normal.Y(), normal.Z()), m);
  normal.SetXyz(moved->X(), moved->Y(), moved->Z());
  normal.Normalize();
}

void transform_in_place(GeomPoint& point, const matrix4& m) { point.AssignFrom(TransformPoint(point, m)); }

}  // namespace

void DxfUtility::Reverse(IDxfEntity& entity) const {
  switch (entity.EntityType()) {
    case dxf_entity_type::line: static_cast<DxfLine&>(entity).Reverse(); return;
    case dxf_entity_type::arc: {
      auto& arc = static_cast<DxfArc&>(entity);
      const auto points = GetEntityWCSPoints(arc);
      arc.Normal()->Reverse();
      place_arc(*this, arc, *points[0], *points[2], *points[1]);
      return;
    }
    case dxf_entity_type::circle: {
      auto& circle = static_cast<DxfCircle&>(entity);
      const auto centre = GetEntityWCSPoints(circle)[0];
      circle.Normal()->Reverse();
      place_centre(*this, circle, *centre);
      return;
    }
    case dxf_entity_type::point: return;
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
    case dxf_entity_type::line: {
      const auto& line = static_cast<const DxfLine&>(entity);
      return flag == 1 ? line.StartPoint() : line.EndPoint();
    }
    case dxf_entity_type::arc: return GetEntityWCSPoints(entity)[flag];
    case dxf_entity_type::circle: return GetEntityWCSPoints(entity)[1];
    case dxf_entity_type::point: return nullptr;
  }
  return nullptr;
}

void DxfUtility::TransformProfile(DxfProfile& profile, double x, double y, double z, double a, double b,
                                  double c) const {
  matrix4 m = IdentityMatrix();
  m = MultiplyMatrix(m, TranslationMatrix(x, y, z));
  m = MultiplyMatrix(m, RotationMatrixZ(c));
  m = MultiplyMatrix(m, RotationMatrixY(b));
  m = MultiplyMatrix(m, RotationMatrixX(a));

  for (const auto& entity : *profile.Entities()) {
    switch (entity->EntityType()) {
      case dxf_entity_type::point: {
        transform_in_place(*static_cast<DxfPoint&>(*entity).Point(), m);
        transform_normal(*entity->Normal(), m);
        break;
      }
      case dxf_entity_type::line: {
        auto& line = static_cast<DxfLine&>(*entity);
        transform_in_place(*line.StartPoint(), m);
        transform_in_place(*line.EndPoint(), m);
        transform_normal(*line.Normal(), m);
        break;
      }
      case dxf_entity_type::arc: {
        auto& arc = static_cast<DxfArc&>(*entity);
        const auto points = GetEntityWCSPoints(arc);
        transform_normal(*arc.Normal(), m);
        for (const auto& point : points) transform_in_place(*point, m);
        place_arc(*this, arc, *points[0], *points[1], *points[2]);
        break;
      }
      case dxf_entity_type::circle: {
        auto& circle = static_cast<DxfCircle&>(*entity);
        const auto centre = GetEntityWCSPoints(circle)[0];
        transform_normal(*circle.Normal(), m);
        transform_in_place(*centre, m);
        place_centre(*this, circle, *centre);
        break;
      }
    }
  }
}

}  // namespace shapeload
