#pragma once
// An ARC entity: centre (object coordinates), radius, and start and end angle in degrees, counted
// counter-clockwise about the normal, stored as given (no reduction to 0..360).
#include "shapeload/dxf/dxf_centred_entity.h"

namespace shapeload {

class DxfArc final : public DxfCentredEntity {
 public:
  std::shared_ptr<IDxfEntity> Clone() const override;
  DxfEntityType EntityType() const override { return DxfEntityType::arc; }

  double StartAngle() const { return startAngle_; }
  void SetStartAngle(double degrees) { startAngle_ = degrees; }
  double EndAngle() const { return endAngle_; }
  void SetEndAngle(double degrees) { endAngle_ = degrees; }

  // |EndAngle - StartAngle| × 2 × Radius × pi / 360: the absolute angle difference, not the
  // counter-clockwise sweep (350° to 10° measures 340°).
  double Length() const;

 private:
  double startAngle_ = 0;
  double endAngle_ = 0;
};

}  // namespace shapeload
