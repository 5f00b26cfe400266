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
  CopyCommonTo(*clone);
  clone->point_->AssignFrom(point_);
  return clone;
}

std::shared_ptr<IDxfEntity> DxfLine::Clone() const {
  auto clone = std::make_shared<DxfLine>();
  CopyCommonTo(*clone);
  clone->startPoint_->AssignFrom(startPoint_);
  clone->endPoint_->AssignFrom(endPoint_);
  return clone;
}

std::shared_ptr<GeomVector> DxfLine::GetVector() const {
  auto vector = std::make_shared<GeomVector>(Finite(endPoint_->X() - startPoint_->X()),
                                             Finite(endPoint_->Y() - startPoint_->Y()),
                                             Finite(endPoint_->Z() - startPoint_->Z()));
  vector->Normalize();
  return vector;
}

double DxfLine::Length() const { return Functions::GeomPointDistance(*startPoint_, *endPoint_); }

void DxfLine::Reverse() {
  const auto formerStart = startPoint_->Clone();
  startPoint_->AssignFrom(endPoint_);
  endPoint_->AssignFrom(formerStart);
}

void DxfCentredEntity::SetRadius(double radius) { radius_ = std::fabs(radius); }

void DxfCentredEntity::CopyCentredTo(DxfCentredEntity& clone) const {
  CopyCommonTo(clone);
  clone.centerPoint_->AssignFrom(centerPoint_);
  clone.radius_ = radius_;
}

std::shared_ptr<IDxfEntity> DxfArc::Clone() const {
  auto clone = std::make_shared<DxfArc>();
  CopyCentredTo(*clone);
  clone->startAngle_ = startAngle_;
  clone->endAngle_ = endAngle_;
  return clone;
}

double DxfArc::Length() const {
  const double sweep = std::fabs(Finite(endAngle_ - startAngle_));
  return Finite(Finite(sweep * 2 * Radius()) * Functions::Pi()) / 360;
}

std::shared_ptr<IDxfEntity> DxfCircle::Clone() const {
  auto clone = std::make_shared<DxfCircle>();
  CopyCentredTo(*clone);
  return clone;
}

}  // namespace shapeload
