// Behaviour of the four entity classes: cloning, and the measures of lines and arcs.
#include <cmath>

#include "shapeload/dxf/dxf_arc.h"
#include "shapeload/dxf/dxf_circle.h"
#include "shapeload/dxf/dxf_line.h"
#include "shapeload/dxf/dxf_point.h"
#include "shapeload/dxf/functions.h"

namespace shapeload {

std::shared_ptr<IDxfEntity> DxfPoint::Clone() const {
  auto clone = std::make_shared<DxfPoint>();
  // The layer is shared and the normal's coordinates are copied, so the clone's own point objects
  // stay independent of this entity's.
  copy_common_to(*clone);
  clone->point_->AssignFrom(point_);
  return clone;
}

std::shared_ptr<IDxfEntity> DxfLine::Clone() const {
  auto clone = std::make_shared<DxfLine>();
  copy_common_to(*clone);
  clone->start_point_->AssignFrom(start_point_);
  clone->end_point_->AssignFrom(end_point_);
  return clone;
}

std::shared_ptr<GeomVector> DxfLine::GetVector() const {
  // For example, start (1, 1, 0) and end (4, 5, 0) give (3, 4, 0), which normalizes to (0.6, 0.8,
  // 0).
  auto vector = std::make_shared<GeomVector>(finite(end_point_->X() - start_point_->X()),
                                             finite(end_point_->Y() - start_point_->Y()),
                                             finite(end_point_->Z() - start_point_->Z()));
  vector->Normalize();
  return vector;
}

double DxfLine::Length() const { return Functions::GeomPointDistance(*start_point_, *end_point_); }

void DxfLine::Reverse() {
  // The start is copied first because the next line overwrites it; without the copy, both ends
  // would become the end point.
  const auto former_start = start_point_->Clone();
  start_point_->AssignFrom(end_point_);
  end_point_->AssignFrom(former_start);
}

// Only the magnitude is stored, so -2 becomes 2; the reader tracks an arc's sign separately.
void dxf_centred_entity::set_radius(double radius) { radius_ = std::fabs(radius); }

void dxf_centred_entity::copy_centred_to(dxf_centred_entity& clone) const {
  copy_common_to(clone);
  clone.center_point_->AssignFrom(center_point_);
  clone.radius_ = radius_;
}

std::shared_ptr<IDxfEntity> DxfArc::Clone() const {
  auto clone = std::make_shared<DxfArc>();
  copy_centred_to(*clone);
  clone->start_angle_ = start_angle_;
  clone->end_angle_ = end_angle_;
  return clone;
}

double DxfArc::Length() const {
  // Angles 30 and 120 with radius 2 give sweep 90 and length 90·2·2·π/360 = π; 350 to 10 gives a
  // sweep of 340, not 20.
  const double sweep = std::fabs(finite(end_angle_ - start_angle_));
  return finite(finite(sweep * 2 * Radius()) * Functions::Pi()) / 360;
}

std::shared_ptr<IDxfEntity> DxfCircle::Clone() const {
  auto clone = std::make_shared<DxfCircle>();
  copy_centred_to(*clone);
  return clone;
}

}  // namespace shapeload
