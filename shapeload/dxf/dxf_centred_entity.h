#pragma once
// What arcs and circles share: a centre in the entity's object coordinate system and a radius that
// never holds a negative value.
#include "shapeload/dxf/dxf_entity.h"
#include "shapeload/dxf/geom_point.h"

namespace shapeload {

class dxf_centred_entity : public IDxfEntity {
 public:
  // The entity's own centre point object (object coordinates).
  const std::shared_ptr<GeomPoint>& CenterPoint() const { return center_point_; }
  double Radius() const { return radius_; }
  // Stores the absolute value.
  void set_radius(double radius);

 protected:
  void copy_centred_to(dxf_centred_entity& clone) const;

 private:
  const std::shared_ptr<GeomPoint> center_point_ = std::make_shared<GeomPoint>();
  double radius_ = 0;
};

}  // namespace shapeload
