#pragma once
// An ARC entity: centre (object coordinates), radius, and start and end angle in degrees, counted
// counter-clockwise about the normal, stored as given (no reduction to 0..360).
#include "shapeload/dxf/dxf_centred_entity.h"

namespace shapeload {

class DxfArc final : public dxf_centred_entity {
 public:
  std::shared_ptr<IDxfEntity> Clone() const override;
  dxf_entity_type EntityType() const override { return dxf_entity_type::arc; }

  double StartAngle() const { return start_angle_; }
  void set_start_angle(double degrees) { start_angle_ = degrees; }
  double EndAngle() const { return end_angle_; }
  void set_end_angle(double degrees) { end_angle_ = degrees; }

  // |EndAngle - StartAngle| × 2 × Radius × pi / 360: the absolute angle difference, not the
  // counter-clockwise sweep (350° to 10° measures 340°).
  double Length() const;

 private:
  double start_angle_ = 0;
  double end_angle_ = 0;
};

}  // namespace shapeload
