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
std::shared_ptr<GeomVector> Normalized(std::shared_ptr<GeomVector> axis) {
  if (!axis) throw DxfError(platform::run_time_error::object_not_set);
  axis->Normalize();
  return axis;
}

enum class AxesAs { Columns, Rows };

// The axes as the columns (OCS to WCS: p.x·X + p.y·Y + p.z·Z) or as the rows (WCS to OCS: the dot
// products of the axes with p) of the upper left 3×3 block; m(3, 3) = 1, all else 0.
Matrix4 AxesMatrix(const GeomVector& xAxis, const GeomVector& yAxis, const GeomVector& zAxis, AxesAs form) {
  Matrix4 m{};
  const GeomVector* axes[3] = {&xAxis, &yAxis, &zAxis};
  for (int i = 0; i < 3; ++i) {
    const double components[3] = {axes[i]->X(), axes[i]->Y(), axes[i]->Z()};
    for (int k = 0; k < 3; ++k) (form == AxesAs::Columns ? m[k][i] : m[i][k]) = components[k];
  }
  m[3][3] = 1;
  return m;
}

}  // namespace

OcsAxes DxfUtility::GetOCS(const std::shared_ptr<GeomVector>& normal) const {
  if (!normal) throw DxfError(platform::run_time_error::object_not_set);
  const bool nearWorldZ =
      std::fabs(normal->X()) < kArbitraryAxisLimit && std::fabs(normal->Y()) < kArbitraryAxisLimit;
  const auto& arbitrary = nearWorldZ ? worldYAxis_ : worldZAxis_;
  auto xAxis = Normalized(arbitrary->Cross(normal, kParallelTolerance));
  auto yAxis = Normalized(normal->Cross(xAxis, kParallelTolerance));
  return {std::move(xAxis), std::move(yAxis)};
}

std::shared_ptr<GeomPoint> DxfUtility::OCStoWCS(const GeomPoint& point, const GeomVector& xAxis,
                                                const GeomVector& yAxis, const GeomVector& zAxis) const {
  return TransformPoint(point, AxesMatrix(xAxis, yAxis, zAxis, AxesAs::Columns));
}

std::shared_ptr<GeomPoint> DxfUtility::WCStoOCS(const GeomPoint& point, const GeomVector& xAxis,
                                                const GeomVector& yAxis, const GeomVector& zAxis) const {
  return TransformPoint(point, AxesMatrix(xAxis, yAxis, zAxis, AxesAs::Rows));
}

std::vector<std::shared_ptr<GeomPoint>> DxfUtility::GetEntityWCSPoints(const IDxfEntity& entity) const {
  switch (entity.EntityType()) {
    case DxfEntityType::Point: return {static_cast<const DxfPoint&>(entity).Point()};
    case DxfEntityType::line: {
      const auto& line = static_cast<const DxfLine&>(entity);
      return {line.StartPoint(), line.EndPoint()};
    }
    case DxfEntityType::arc:
    case DxfEntityType::Circle: {
      const auto& centred = static_cast<const DxfCentredEntity&>(entity);
      auto normal = centred.Normal()->Clone();
      normal->Normalize();
      const auto axes = GetOCS(normal);
      const GeomPoint& c = *centred.CenterPoint();
      const double r = centred.Radius();
      auto onCircle = [&](double degrees) {
        const GeomPoint p(Finite(c.X() + Finite(r * Functions::CosDegrees(degrees))),
                          Finite(c.Y() + Finite(r * Functions::SinDegrees(degrees))), c.Z());
        return OCStoWCS(p, *axes.XAxis, *axes.YAxis, *normal);
      };
      std::vector<std::shared_ptr<GeomPoint>> points{OCStoWCS(c, *axes.XAxis, *axes.YAxis, *normal)};
      if (entity.EntityType() == DxfEntityType::Circle) {
        points.push_back(onCircle(0));
      } else {
        const auto& arc = static_cast<const DxfArc&>(entity);
        points.push_back(onCircle(arc.StartAngle()));
        points.push_back(onCircle(arc.EndAngle()));
      }
      return points;
    }
  }
  return {};
}

}  // namespace shapeload
