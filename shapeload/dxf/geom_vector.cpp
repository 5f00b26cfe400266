/*
 * Vector arithmetic for normals and OCS axes: length, normalisation, reversal, dot and cross
 * products. Vectors shorter than 1e-8 count as zero: Normalize leaves them, Dot gives 0 and Cross
 * gives none, which GetOCS turns into object_not_set. An empty `other` pointer raises
 * object_not_set through existing.
 */
#include "shapeload/dxf/geom_vector.h"

#include <cmath>

namespace shapeload {
namespace {

constexpr double zero_length = 1e-8;

const GeomVector& existing(const std::shared_ptr<GeomVector>& other) {
  if (!other) throw dxf_error(platform::run_time_error::object_not_set);
  return *other;
}

}  // namespace

double GeomVector::Length() const { return std::sqrt(finite(X() * X() + Y() * Y() + Z() * Z())); }

bool GeomVector::IsZero() const { return Length() < zero_length; }

void GeomVector::Normalize() {
  if (IsZero()) return;
  const double length = Length();
  // The length is at least 1e-8 here, so divide never gets a zero divisor.
  SetXyz(divide(X(), length), divide(Y(), length), divide(Z(), length));
}

void GeomVector::Reverse() { SetXyz(-X(), -Y(), -Z()); }

double GeomVector::Dot(const std::shared_ptr<GeomVector>& other) const {
  const GeomVector& o = existing(other);
  if (IsZero() || o.IsZero()) return 0;
  return finite(X() * o.X() + Y() * o.Y() + Z() * o.Z());
}

bool GeomVector::IsCoincident(const std::shared_ptr<GeomVector>& other, double tolerance) const {
  // Called only for its check of an empty pointer.
  existing(other);
  if (IsSame(other, tolerance)) return true;
  auto reversed = other->Clone();
  reversed->Reverse();
  return IsSame(reversed, tolerance);
}

std::shared_ptr<GeomVector> GeomVector::Cross(const std::shared_ptr<GeomVector>& other, double tolerance) const {
  const GeomVector& o = existing(other);
  if (IsZero() || o.IsZero()) return nullptr;
  if (IsSame(other, tolerance)) return nullptr;
  auto reversed = other->Clone();
  reversed->Reverse();
  if (IsSame(reversed, tolerance)) return nullptr;
  // Example: (1, 0, 0) × (0, 1, 0) = (0, 0, 1), already unit length.
  auto result = std::make_shared<GeomVector>(finite(Y() * o.Z() - Z() * o.Y()), finite(Z() * o.X() - X() * o.Z()),
                                             finite(X() * o.Y() - Y() * o.X()));
  result->Normalize();
  return result;
}

}  // namespace shapeload
