#include "shapeload/dxf/functions.h"

#include <cmath>

namespace shapeload::Functions {
namespace {

constexpr double kAxisThreshold = 1e-8;

double RadiansToDegrees(double radians) { return Finite(Finite(radians * 180) / Pi()); }

}  // namespace

double Pi() { return 4 * std::atan(1.0); }

double DegreesToRadians(double degrees) { return Finite(Finite(Pi() * degrees) / 180); }

double SinDegrees(double degrees) { return std::sin(DegreesToRadians(degrees)); }

double CosDegrees(double degrees) { return std::cos(DegreesToRadians(degrees)); }

double DirectionAngle(double dy, double dx) {
  if (std::fabs(dx) < kAxisThreshold) return dy > 0 ? 90 : -90;
  const bool onAxis = std::fabs(dy) < kAxisThreshold;
  if (dx > 0) return onAxis ? 0 : RadiansToDegrees(std::atan(divide(dy, dx)));
  if (onAxis) return 180;
  const double angle = RadiansToDegrees(std::atan(divide(dy, dx)));
  return dy < 0 ? angle - 180 : angle + 180;
}

double DirectionAngle360(double dy, double dx) {
  const double angle = DirectionAngle(dy, dx);
  return angle < 0 ? angle + 360 : angle;
}

double GeomPointDistance(const GeomPoint& a, const GeomPoint& b) {
  return XyzDistance(a.X(), a.Y(), a.Z(), b.X(), b.Y(), b.Z());
}

}  // namespace shapeload::Functions
