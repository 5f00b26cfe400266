#pragma once
// A POINT entity: one position in world coordinates.
#include "shapeload/dxf/dxf_entity.h"
#include "shapeload/dxf/geom_point.h"

namespace shapeload {

class DxfPoint final : public IDxfEntity {
 public:
  std::shared_ptr<IDxfEntity> Clone() const override;
  dxf_entity_type EntityType() const override { return dxf_entity_type::point; }

  // The entity's own point object.
  const std::shared_ptr<GeomPoint>& Point() const { return point_; }
  double X() const { return point_->X(); }
  double Y() const { return point_->Y(); }
  double Z() const { return point_->Z(); }
  void set_x(double x) { point_->set_x(x); }
  void set_y(double y) { point_->set_y(y); }
  void set_z(double z) { point_->set_z(z); }

 private:
  const std::shared_ptr<GeomPoint> point_ = std::make_shared<GeomPoint>();
};

}  // namespace shapeload
