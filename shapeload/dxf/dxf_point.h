#pragma once
// A POINT entity: one position in world coordinates.
#include "shapeload/dxf/dxf_entity.h"
#include "shapeload/dxf/geom_point.h"

namespace shapeload {

class DxfPoint final : public IDxfEntity {
 public:
  std::shared_ptr<IDxfEntity> Clone() const override;
  DxfEntityType EntityType() const override { return DxfEntityType::Point; }

  // The entity's own point object.
  const std::shared_ptr<GeomPoint>& Point() const { return point_; }
  double X() const { return point_->X(); }
  double Y() const { return point_->Y(); }
  double Z() const { return point_->Z(); }
  void SetX(double x) { point_->SetX(x); }
  void SetY(double y) { point_->SetY(y); }
  void SetZ(double z) { point_->SetZ(z); }

 private:
  const std::shared_ptr<GeomPoint> point_ = std::make_shared<GeomPoint>();
};

}  // namespace shapeload
