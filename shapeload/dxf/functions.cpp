/*
 * Converts degrees to radians and back, takes sines and cosines of degrees, and turns vector
 * components into direction angles; DirectionAngle360 shifts DirectionAngle's range into 0 up to
 * 360, as place_arc needs for arc angles.
 */
#include "shapeload/dxf/functions.h"

#include <cmath>

namespace shapeload::Functions {
namespace {

constexpr double axis_threshold = 1e-8;

double radians_to_degrees(double radians) { return finite(finite(radians * 180) / Pi()); }

}  // namespace

double Pi() { return 4 * std::atan(1.0); }

double DegreesToRadians(double degrees) { return finite(finite(Pi() * degrees) / 180); }

double SinDegrees(double degrees) { return std::sin(DegreesToRadians(degrees)); }

double CosDegrees(double degrees) { return std::cos(DegreesToRadians(degrees)); }

double DirectionAngle(double dy, double dx) {
  // A vertical vector with dy ≤ 0, the zero vector included, counts as pointing down.
  if (std::fabs(dx) < axis_threshold) return dy > 0 ? 90 : -90;
  const bool on_axis = std::fabs(dy) < axis_threshold;
  if (dx > 0) return on_axis ? 0 : radians_to_degrees(std::atan(divide(dy, dx)));
  if (on_axis) return 180;
  const double angle = radians_to_degrees(std::atan(divide(dy, dx)));
  // atan only covers -90 to 90, so the left half-plane is shifted. Example: dy = -1, dx = -1 gives
  // 45, then -135.
  return dy < 0 ? angle - 180 : angle + 180;
}

double DirectionAngle360(double dy, double dx) {
  const double angle = DirectionAngle(dy, dx);
  return angle < 0 ? angle + 360 : angle;
}

double GeomPointDistance(const GeomPoint& a, const GeomPoint& b) {
  return xyz_distance(a.X(), a.Y(), a.Z(), b.X(), b.Y(), b.Z());
}

}  // namespace shapeload::Functions
