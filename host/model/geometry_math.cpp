#include "host/model/geometry_math.h"

namespace host::model {

std::optional<arc_geometry> arc_through(vec3 a, vec3 b, vec3 c) {
  const vec3 ab = b - a;
  const vec3 ac = c - a;
  const vec3 normal = cross(ab, ac);
  const double twice_area_squared = dot(normal, normal);
  // Points on one line (or coincident ones) span no plane.
  constexpr double tolerance = 1e-12;
  if (twice_area_squared <= tolerance * dot(ab, ab) * dot(ac, ac)) return std::nullopt;
  // The circumcentre, measured from a.
  const vec3 offset =
      (1.0 / (2 * twice_area_squared)) * (dot(ac, ac) * cross(normal, ab) + dot(ab, ab) * cross(ac, normal));
  arc_geometry arc;
  arc.center = a + offset;
  arc.radius = length(offset);
  // The triangle a, b, c turns the way the arc runs: about its normal, counter-clockwise.
  const vec3 n = (1.0 / std::sqrt(twice_area_squared)) * normal;
  arc.u = (1.0 / arc.radius) * (a - arc.center);
  arc.v = cross(n, arc.u);
  const vec3 to_c = c - arc.center;
  double end = std::atan2(dot(to_c, arc.v), dot(to_c, arc.u));
  if (end <= 0) end += two_pi;
  arc.start = 0;
  arc.end = end;
  return arc;
}

placement rotated(const placement& before, vec3 point, vec3 direction, double angle) {
  const vec3 k = (1.0 / length(direction)) * direction;
  const double c = std::cos(angle), s = std::sin(angle), t = 1 - c;
  // Rodrigues' rotation matrix about k.
  const double r[3][3] = {
      {t * k.x * k.x + c, t * k.x * k.y - s * k.z, t * k.x * k.z + s * k.y},
      {t * k.x * k.y + s * k.z, t * k.y * k.y + c, t * k.y * k.z - s * k.x},
      {t * k.x * k.z - s * k.y, t * k.y * k.z + s * k.x, t * k.z * k.z + c},
  };
  const double p[3] = {point.x, point.y, point.z};
  placement after{};
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      double sum = 0;
      for (int i = 0; i < 3; ++i) sum += r[row][i] * before[static_cast<std::size_t>(i * 4 + column)];
      after[static_cast<std::size_t>(row * 4 + column)] = sum;
    }
    // t' = R (t - P) + P
    double moved = 0;
    for (int i = 0; i < 3; ++i) moved += r[row][i] * (before[static_cast<std::size_t>(i * 4 + 3)] - p[i]);
    after[static_cast<std::size_t>(row * 4 + 3)] = moved + p[row];
  }
  return after;
}

}  // namespace host::model
