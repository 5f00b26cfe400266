#pragma once
// Geometry over DXF entities: object coordinate systems (OCS) of arcs and circles and their world
// (WCS) points, reversing entities and profiles, chaining loose entities into profiles, and moving
// and turning whole profiles. One object belongs to each DxfFile; it holds nothing between calls.
#include <cstdint>
#include <memory>
#include <vector>

#include "shapeload/dxf/dxf_entities.h"
#include "shapeload/dxf/dxf_profile.h"
#include "shapeload/dxf/geom_point.h"
#include "shapeload/dxf/geom_vector.h"

namespace shapeload {

// The X and Y axes of an object coordinate system; its Z axis is the normal itself.
struct ocs_axes {
  std::shared_ptr<GeomVector> x_axis;
  std::shared_ptr<GeomVector> y_axis;
};

class DxfUtility {
 public:
  // Reverses the direction of one entity in place: a line swaps its end coordinates; an arc turns
  // its normal round and gets the centre and angles that describe the same points from its former
  // end; a circle turns its normal round. Points are left alone.
  void Reverse(IDxfEntity& entity) const;
  // Reverses every entity of the profile and their order; IsClosed keeps its value.
  void ReverseProfile(DxfProfile& profile) const;
  // Chains the lines and arcs of positive length into profiles, joining ends at most `tolerance`
  // apart and reversing entities entered at their end; every circle is a closed profile of its own.
  // The profiles hold the very entities of `entities`. Circle profiles come first.
  std::vector<std::shared_ptr<DxfProfile>> SearchForProfiles(const DxfEntities& entities, double tolerance) const;
  // The start (flag 1) or end (flag 2) of a line (its own point object), an arc (a new WCS point)
  // or a circle (its point at angle 0 for either flag); none for any other entity or flag.
  std::shared_ptr<GeomPoint> ExtremityPoint(const IDxfEntity& entity, int flag) const;
  // The characteristic points in world coordinates: a point's own point; a line's own start and
  // end; an arc's centre, start and end and a circle's centre and point at angle 0 (new points).
  std::vector<std::shared_ptr<GeomPoint>> GetEntityWCSPoints(const IDxfEntity& entity) const;
  // The OCS axes of a normal by the arbitrary axis algorithm of the DXF format (limit 1/64).
  // Raises run-time error 91 when the normal is none or too short to give axes.
  ocs_axes GetOCS(const std::shared_ptr<GeomVector>& normal) const;
  std::shared_ptr<GeomPoint> OCStoWCS(const GeomPoint& point, const GeomVector& x_axis, const GeomVector& y_axis,
                                      const GeomVector& z_axis) const;
  // Moves and turns every entity of the profile in place: turned about X by `a`, then about Y by
  // `b`, then about Z by `c` (degrees), then moved by (x, y, z).
  void TransformProfile(DxfProfile& profile, double x, double y, double z, double a, double b, double c) const;
  std::shared_ptr<GeomPoint> WCStoOCS(const GeomPoint& point, const GeomVector& x_axis, const GeomVector& y_axis,
                                      const GeomVector& z_axis) const;

 private:
  const std::shared_ptr<GeomVector> world_y_axis_ = std::make_shared<GeomVector>(0, 1, 0);
  const std::shared_ptr<GeomVector> world_z_axis_ = std::make_shared<GeomVector>(0, 0, 1);
  static constexpr double parallel_tolerance = 1e-6;
  static constexpr double arbitrary_axis_limit = 0.015625;  // 1/64
};

}  // namespace shapeload
