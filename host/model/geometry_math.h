#pragma once
// Three-dimensional points and directions, and the arithmetic of arcs, for the simulation's
// geometry classes.
#include <array>
#include <cmath>
#include <optional>

namespace host::model {

struct vec3 {
  double x = 0, y = 0, z = 0;

  friend vec3 operator+(vec3 a, vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
  friend vec3 operator-(vec3 a, vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
  friend vec3 operator*(double s, vec3 a) { return {s * a.x, s * a.y, s * a.z}; }
  friend vec3 operator-(vec3 a) { return {-a.x, -a.y, -a.z}; }
  friend bool operator==(vec3, vec3) = default;
};

inline double dot(vec3 a, vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
inline vec3 cross(vec3 a, vec3 b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
inline double length(vec3 a) { return std::sqrt(dot(a, a)); }
inline double distance(vec3 a, vec3 b) { return length(b - a); }

inline constexpr double two_pi = 6.283185307179586476925286766559;

// An arc around `center` in the plane of the axes u and v (unit, at right angles), running from
// angle `start` to angle `end`, increasing.
struct arc_geometry {
  vec3 center, u{1, 0, 0}, v{0, 1, 0};
  double radius = 0, start = 0, end = 0;

  vec3 at(double angle) const { return center + radius * (std::cos(angle) * u + std::sin(angle) * v); }
  // The angle swept, from 0 up to but not including a full turn.
  double sweep() const {
    double s = std::fmod(end - start, two_pi);
    return s < 0 ? s + two_pi : s;
  }
  vec3 start_point() const { return at(start); }
  vec3 end_point() const { return at(start + sweep()); }
  vec3 middle_point() const { return at(start + sweep() / 2); }
  // The same points from end to start: the second axis turns round and the angles mirror.
  void reverse() {
    v = -v;
    const double old_start = start;
    start = -end;
    end = -old_start;
  }
};

// The arc from a through b to c; nothing when the points lie on one line or two coincide.
std::optional<arc_geometry> arc_through(vec3 a, vec3 b, vec3 c);

// A 3 x 4 placement [R | t] by rows: p -> R p + t.
using placement = std::array<double, 12>;
inline constexpr placement identity_placement{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0};
// The placement followed by a turn of `angle` about the axis through `point` along `direction`.
placement rotated(const placement& before, vec3 point, vec3 direction, double angle);

}  // namespace host::model
