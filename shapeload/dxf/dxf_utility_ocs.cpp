// Object coordinate systems: the arbitrary axis algorithm and the conversions between OCS and WCS.
#include <cmath>

#include "shapeload/dxf/dxf_arc.h"
#include "shapeload/dxf/dxf_circle.h"
#include "shapeload/dxf/dxf_line.h"
#include "shapeload/dxf/dxf_point.h"
#include "shapeload/dxf/dxf_utility.h"
#include "shapeload/dxf/functions.h"
#include "shapeload/dxf/matrix4.h"

namespace shapeload {
namespace {

// A missing axis (Cross found none) cannot be normalised.
std::shared_ptr<GeomVector> normalized(std::shared_ptr<GeomVector> axis) {
  // Cross returns none for a zero normal, so a degenerate normal stops here with object_not_set
  // instead of failing later on a null axis.
  if (!axis) throw dxf_error(platform::run_time_error::object_not_set);
  axis->Normalize();
  return axis;
}

// Picks which layout axes_matrix builds: the columns form maps OCS to WCS, the rows form maps WCS
// to OCS.
enum class axes_as { columns, rows };

// The axes as the columns (OCS to WCS: p.x·X + p.y·Y + p.z·Z) or as the rows (WCS to OCS: the dot
// products of the axes with p) of the upper left 3×3 block; m(3, 3) = 1, all else 0.
matrix4 axes_matrix(const GeomVector& x_axis, const GeomVector& y_axis, const GeomVector& z_axis, axes_as form) {
  // Zero-initialised, so the translation column and the bottom row stay 0 and only the rotation
  // block is filled.
  matrix4 m{};
  const GeomVector* axes[3] = {&x_axis, &y_axis, &z_axis};
  for (int i = 0; i < 3; ++i) {
    const double components[3] = {axes[i]->X(), axes[i]->Y(), axes[i]->Z()};
    // With orthonormal axes the rows form is the transpose, and so the inverse, of the columns
    // form; WCStoOCS then undoes OCStoWCS.
    for (int k = 0; k < 3; ++k) (form == axes_as::columns ? m[k][i] : m[i][k]) = components[k];
  }
  // Keeps the homogeneous coordinate at 1, so TransformPoint's division leaves the coordinates
  // unchanged.
  m[3][3] = 1;
  return m;
}

}  // namespace

// When the normal's x and y are both below arbitrary_axis_limit, world Y is crossed with it, else
// world Z; then y = normal × x. Example: normal (0, 0, 1) gives x = (1, 0, 0) and y = (0, 1, 0),
// while (0, 0, -1) gives x = (-1, 0, 0) and the same y, so reversing a normal mirrors OCS x.
ocs_axes DxfUtility::GetOCS(const std::shared_ptr<GeomVector>& normal) const {
  if (!normal) throw dxf_error(platform::run_time_error::object_not_set);
  const bool near_world_z =
      std::fabs(normal->X()) < arbitrary_axis_limit && std::fabs(normal->Y()) < arbitrary_axis_limit;
  const auto& arbitrary = near_world_z ? world_y_axis_ : world_z_axis_;
  // Cross already returns a unit vector; normalized mainly adds the null check.
  auto x_axis = normalized(arbitrary->Cross(normal, parallel_tolerance));
  auto y_axis = normalized(normal->Cross(x_axis, parallel_tolerance));
  return {std::move(x_axis), std::move(y_axis)};
}

std::shared_ptr<GeomPoint> DxfUtility::OCStoWCS(const GeomPoint& point, const GeomVector& x_axis,
                                                const GeomVector& y_axis, const GeomVector& z_axis) const {
  return TransformPoint(point, axes_matrix(x_axis, y_axis, z_axis, axes_as::columns));
}

// Each OCS coordinate is the dot product of the world point with one axis.
std::shared_ptr<GeomPoint> DxfUtility::WCStoOCS(const GeomPoint& point, const GeomVector& x_axis,
                                                const GeomVector& y_axis, const GeomVector& z_axis) const {
  return TransformPoint(point, axes_matrix(x_axis, y_axis, z_axis, axes_as::rows));
}

// Point gives its point; line gives start and end, the entity's own objects; arc gives new points
// centre, start, end; circle gives centre and the point at 0°.
std::vector<std::shared_ptr<GeomPoint>> DxfUtility::GetEntityWCSPoints(const IDxfEntity& entity) const {
  switch (entity.EntityType()) {
    case dxf_entity_type::point: return {static_cast<const DxfPoint&>(entity).Point()};
    case dxf_entity_type::line: {
      const auto& line = static_cast<const DxfLine&>(entity);
      return {line.StartPoint(), line.EndPoint()};
    }
    case dxf_entity_type::arc:
    case dxf_entity_type::circle: {
      const auto& centred = static_cast<const dxf_centred_entity&>(entity);
      // A normalised copy, so the entity's stored normal keeps its length.
      auto normal = centred.Normal()->Clone();
      normal->Normalize();
      const auto axes = GetOCS(normal);
      const GeomPoint& c = *centred.CenterPoint();
      const double r = centred.Radius();
      auto on_circle = [&](double degrees) {
        // Centre and radius are in OCS and the point keeps the centre's elevation. Example: centre
        // (0, 0, 0), radius 2, 90° gives about (0, 2, 0) before conversion.
        const GeomPoint p(finite(c.X() + finite(r * Functions::CosDegrees(degrees))),
                          finite(c.Y() + finite(r * Functions::SinDegrees(degrees))), c.Z());
        return OCStoWCS(p, *axes.x_axis, *axes.y_axis, *normal);
      };
      std::vector<std::shared_ptr<GeomPoint>> points{OCStoWCS(c, *axes.x_axis, *axes.y_axis, *normal)};
      if (entity.EntityType() == dxf_entity_type::circle) {
        // The point at 0° serves as a circle's extremity in ExtremityPoint.
        points.push_back(on_circle(0));
      } else {
        const auto& arc = static_cast<const DxfArc&>(entity);
        points.push_back(on_circle(arc.StartAngle()));
        points.push_back(on_circle(arc.EndAngle()));
      }
      return points;
    }
  }
  // Other entity types give an empty list.
  return {};
}

}  // namespace shapeload
