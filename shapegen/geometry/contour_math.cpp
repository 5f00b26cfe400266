#include "shapegen/geometry/contour_math.h"

#include <cmath>

#include "shapegen/geometry/single_precision.h"

namespace shapegen {
namespace {

constexpr float kTolerance = 0.001f;
constexpr double kPi = 3.14159265358979;

float Difference(float a, float b) { return ToSingle(static_cast<double>(a) - b); }

double Radians(double deg) { return DegToRad(ToSingle(deg)); }

}  // namespace

bool IsClearlyLess(float a, float b) { return Difference(a, b) < -kTolerance; }

bool SamePoint(Point p, Point q) {
  const bool same_x = std::fabs(Difference(q.X, p.X)) < kTolerance;
  const bool same_y = std::fabs(Difference(p.Y, q.Y)) < kTolerance;
  return same_x && same_y;
}

float ClampValue(float v, float hi, float lo) {
  float result = v > hi ? hi : v;
  if (v < lo) result = lo;
  return result;
}

float DegToRad(float deg) { return ToSingle(static_cast<double>(deg) * kPi / 180.0); }

double SinDeg(double deg) { return std::sin(Radians(deg)); }
double CosDeg(double deg) { return std::cos(Radians(deg)); }
double TanDeg(double deg) { return std::tan(Radians(deg)); }

}  // namespace shapegen
