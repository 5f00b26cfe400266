/*
 * Each result is computed in double and passed through to_single, so comparisons and angles see
 * the values the drawing stores.
 */
#include "shapegen/geometry/contour_math.h"

#include <cmath>

#include "shapegen/geometry/single_precision.h"

namespace shapegen {
namespace {

constexpr float tolerance = 0.001f;
constexpr double pi = 3.14159265358979;

// The subtraction runs in double and is then rounded. The 0.001 tests therefore judge the
// single-precision difference, not the exact one.
float difference(float a, float b) { return to_single(static_cast<double>(a) - b); }

// Example: sin_deg(45.0) takes the float 45, DegToRad gives 45 × pi / 180 rounded to single, and
// std::sin runs on that.
double radians(double deg) { return DegToRad(to_single(deg)); }

}  // namespace

bool IsClearlyLess(float a, float b) { return difference(a, b) < -tolerance; }

bool SamePoint(point p, point q) {
  const bool same_x = std::fabs(difference(q.X, p.X)) < tolerance;
  const bool same_y = std::fabs(difference(p.Y, q.Y)) < tolerance;
  return same_x && same_y;
}

float ClampValue(float v, float hi, float lo) {
  float result = v > hi ? hi : v;
  if (v < lo) result = lo;
  return result;
}

float DegToRad(float deg) { return to_single(static_cast<double>(deg) * pi / 180.0); }

double sin_deg(double deg) { return std::sin(radians(deg)); }
double cos_deg(double deg) { return std::cos(radians(deg)); }
double tan_deg(double deg) { return std::tan(radians(deg)); }

}  // namespace shapegen
