#pragma once
// A direction in three-dimensional space (an entity's normal, the axes of a coordinate system).
// A vector is not kept at unit length: only Normalize and the result of Cross make unit vectors.
#include <memory>

#include "shapeload/dxf/geom_xyz.h"

namespace shapeload {

class GeomVector : public geom_xyz<GeomVector> {
 public:
  using geom_xyz::geom_xyz;

  // True when the length is below 1e-8.
  bool IsZero() const;
  // Divides by the length unless the vector IsZero, which stays unchanged.
  void Normalize();
  // Negates all three components in place.
  void Reverse();
  // The dot product of the stored components; 0 when either vector IsZero. Raises run-time error 91
  // when `other` is none.
  double Dot(const std::shared_ptr<GeomVector>& other) const;
  // IsSame with `other` or with a reversed copy of it; `other` itself is not changed.
  bool IsCoincident(const std::shared_ptr<GeomVector>& other, double tolerance) const;
  // The normalised cross product this × other; none when either vector IsZero or when `other`,
  // or `other` reversed, IsSame this vector. Parallel vectors of different lengths give the zero
  // vector. Raises run-time error 91 when `other` is none.
  std::shared_ptr<GeomVector> Cross(const std::shared_ptr<GeomVector>& other, double tolerance) const;

 private:
  double Length() const;
};

}  // namespace shapeload
