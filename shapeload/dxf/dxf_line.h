#pragma once
// A LINE entity: a straight segment in world coordinates.
#include "shapeload/dxf/dxf_entity.h"
#include "shapeload/dxf/geom_point.h"

namespace shapeload {

class DxfLine final : public IDxfEntity {
 public:
  std::shared_ptr<IDxfEntity> Clone() const override;
  dxf_entity_type EntityType() const override { return dxf_entity_type::line; }

  // The entity's own point objects.
  const std::shared_ptr<GeomPoint>& StartPoint() const { return start_point_; }
  const std::shared_ptr<GeomPoint>& EndPoint() const { return end_point_; }

  // A new unit vector from the start to the end point; (0, 0, 0) when they coincide.
  std::shared_ptr<GeomVector> GetVector() const;
  // The distance between the start and the end point.
  double Length() const;
  // Exchanges the coordinates of the start and the end point; the point objects stay in place.
  void Reverse();

 private:
  const std::shared_ptr<GeomPoint> start_point_ = std::make_shared<GeomPoint>();
  const std::shared_ptr<GeomPoint> end_point_ = std::make_shared<GeomPoint>();
};

}  // namespace shapeload
