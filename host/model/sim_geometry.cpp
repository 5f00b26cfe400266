/*
 * Geometry objects for simulation: points, vectors, lines, arcs, circles, profiles, coordinate
 * systems and a utility. Arcs and circles keep their center and u, v axes as point and vector
 * objects in circle_parts. They pack these into a plain arc_geometry for calculation and write
 * results back through set_parts. Each Transform reads the coordinate system into a frame and
 * returns a new element carried by it, leaving the original as it was. Queries for points return
 * new point objects, except GetEndPoints, which writes into points the caller supplies.
 */
#include "host/model/sim_geometry.h"

#include "host/model/errors.h"

namespace host::model {
namespace {

using platform::com::make_object;

com_ptr<ISimPoint> new_point(vec3 at) { return make_object<sim_point>(at); }

// The coordinate system's origin and axes, read through its interface.
struct frame {
  vec3 origin, x, y, z;

  // Reads the system once, so later changes to it do not affect this frame.
  explicit frame(ISimCoordinateSystem& system)
      : origin(position_of(*system.Origin())),
        x(direction_of(*system.AxisX())),
        y(direction_of(*system.AxisY())),
        z(direction_of(*system.AxisZ())) {}

  // Mode 0: from the system's coordinates into the world's; mode 1 the reverse.
  vec3 point(vec3 p, long mode) const {
    // Example: with origin (10,0,0), x axis (0,1,0) and y axis (-1,0,0), the point (1,0,0) maps to
    // (10,1,0). Mode 1 takes (10,1,0) back to (1,0,0) through the dot products, which undo mode 0
    // only when the axes are orthogonal unit vectors.
    if (mode == 0) return origin + p.x * x + p.y * y + p.z * z;
    const vec3 d = p - origin;
    return {dot(d, x), dot(d, y), dot(d, z)};
  }
  vec3 direction(vec3 d, long mode) const {
    // A direction is turned but not shifted, because the origin plays no part in it.
    if (mode == 0) return d.x * x + d.y * y + d.z * z;
    return {dot(d, x), dot(d, y), dot(d, z)};
  }
};

frame frame_for(const com_ptr<ISimCoordinateSystem>& system, long mode) {
  if (!system) fail(platform::E_POINTER, L"No coordinate system given.");
  // Both checks run before the system is read, so a bad call fails without touching it.
  if (mode != 0 && mode != 1) fail(platform::E_INVALIDARG, L"Transform modes are 0 and 1.");
  return frame(*system);
}

// Points are 1-based: 1 is the start, 2 the end, and for arcs 3 the middle.
void check_which(long which, long last) {
  if (which < 1 || which > last)
    fail(platform::E_INVALIDARG, L"No such point of the element: " + std::to_wstring(which) + L".");
}

// The center is moved as a point and u and v are turned as directions; radius, start and end are
// left as they are.
arc_geometry carried(arc_geometry arc, const frame& f, long mode) {
  arc.center = f.point(arc.center, mode);
  arc.u = f.direction(arc.u, mode);
  arc.v = f.direction(arc.v, mode);
  return arc;
}

// Writes into the existing part objects rather than replacing them. start and end lie outside
// circle_parts, so sim_arc sets them itself.
void set_parts(circle_parts& parts, const arc_geometry& arc) {
  parts.center->position = arc.center;
  parts.u->direction = arc.u;
  parts.v->direction = arc.v;
  parts.radius = arc.radius;
}

}  // namespace

vec3 position_of(ISimPoint& point) { return {point.X(), point.Y(), point.Z()}; }
vec3 direction_of(ISimVector& vector) { return {vector.X(), vector.Y(), vector.Z()}; }

// --- points --------------------------------------------------------------------------------------

void sim_point::TakePosition(const com_ptr<ISimPoint>& other) {
  if (!other) fail(platform::E_POINTER, L"No point given.");
  position = position_of(*other);
}

bool sim_point::IsCoincident(const com_ptr<ISimPoint>& other) {
  // A null point gives false rather than an error. The comparison is inclusive, so a distance of
  // exactly coincidence_tolerance counts as coincident.
  return other && distance(position, position_of(*other)) <= coincidence_tolerance;
}

com_ptr<ISimElement> sim_point::Transform(const com_ptr<ISimCoordinateSystem>& system, long mode) {
  return new_point(frame_for(system, mode).point(position, mode));
}

// --- lines ---------------------------------------------------------------------------------------

sim_line::sim_line(vec3 start, vec3 end) : start_(make_object<sim_point>(start)), end_(make_object<sim_point>(end)) {}

com_ptr<ISimPoint> sim_line::ExtremityPoint(long which) {
  check_which(which, 2);
  return new_point(which == 1 ? start() : end());
}

// A line has only two points, so PointAt(3) fails in check_which.
com_ptr<ISimPoint> sim_line::PointAt(long which) { return ExtremityPoint(which); }

com_ptr<ISimElement> sim_line::Transform(const com_ptr<ISimCoordinateSystem>& system, long mode) {
  const frame f = frame_for(system, mode);
  return make_object<sim_line>(f.point(start(), mode), f.point(end(), mode));
}

// --- arcs and circles ----------------------------------------------------------------------------

circle_parts::circle_parts()
    : center(make_object<sim_point>()),
      u(make_object<sim_vector>(vec3{1, 0, 0})),
      v(make_object<sim_vector>(vec3{0, 1, 0})) {}

arc_geometry circle_parts::geometry() const {
  arc_geometry arc;
  arc.center = center->position;
  arc.u = u->direction;
  arc.v = v->direction;
  arc.radius = radius;
  return arc;
}

// The start and end are copied first, and set_parts then fills the center and axes.
sim_arc::sim_arc(const arc_geometry& geometry) : start_(geometry.start), end_(geometry.end) {
  set_parts(parts_, geometry);
}

arc_geometry sim_arc::geometry() const {
  arc_geometry arc = parts_.geometry();
  arc.start = start_;
  arc.end = end_;
  return arc;
}

com_ptr<ISimPoint> sim_arc::ExtremityPoint(long which) {
  check_which(which, 2);
  const arc_geometry arc = geometry();
  return new_point(which == 1 ? arc.start_point() : arc.end_point());
}

com_ptr<ISimPoint> sim_arc::PointAt(long which) {
  check_which(which, 3);
  // Points 1 and 2 reuse ExtremityPoint; only 3 computes the middle.
  if (which != 3) return ExtremityPoint(which);
  return new_point(geometry().middle_point());
}

void sim_arc::Reverse() {
  arc_geometry arc = geometry();
  // Reverses the packed geometry and then writes every field back. reversed_ flips each time, so
  // two calls restore it.
  arc.reverse();
  set_parts(parts_, arc);
  start_ = arc.start;
  end_ = arc.end;
  reversed_ = !reversed_;
}

void sim_arc::GetEndPoints(const com_ptr<ISimPoint>& start, const com_ptr<ISimPoint>& end) {
  if (!start || !end) fail(platform::E_POINTER, L"GetEndPoints needs two points.");
  const arc_geometry arc = geometry();
  const vec3 s = arc.start_point(), e = arc.end_point();
  // Writes into the caller's points through SetXYZ instead of returning new ones.
  start->SetXYZ(s.x, s.y, s.z);
  end->SetXYZ(e.x, e.y, e.z);
}

com_ptr<ISimElement> sim_arc::Transform(const com_ptr<ISimCoordinateSystem>& system, long mode) {
  return make_object<sim_arc>(carried(geometry(), frame_for(system, mode), mode));
}

com_ptr<ISimElement> sim_circle::Transform(const com_ptr<ISimCoordinateSystem>& system, long mode) {
  // Starts from a default circle and then overwrites its parts, since the circle is made without
  // arguments.
  const auto moved = make_object<sim_circle>();
  set_parts(moved->parts_, carried(geometry(), frame_for(system, mode), mode));
  return moved;
}

// --- profiles, coordinate systems, the utility -----------------------------------------------------

void sim_profile::Add(const com_ptr<ISimElement>& element) {
  if (!element) fail(platform::E_POINTER, L"No element given.");
  elements.add(element);
}

// Defaults to the world frame: origin at the default point, axes (1,0,0), (0,1,0) and (0,0,1).
sim_coordinate_system::sim_coordinate_system()
    : origin_(make_object<sim_point>()),
      x_(make_object<sim_vector>(vec3{1, 0, 0})),
      y_(make_object<sim_vector>(vec3{0, 1, 0})),
      z_(make_object<sim_vector>(vec3{0, 0, 1})) {}

com_ptr<ISimPoint> sim_utility::ExtremityPoint(const com_ptr<ISimElement>& element, long which) {
  if (!element) fail(platform::E_POINTER, L"No element given.");
  check_which(which, 2);
  // Curves come first. A point returns a copy of itself for both 1 and 2. A circle returns the
  // point one radius along u for either value: center (0,0,0), radius 5 and u (1,0,0) give
  // (5,0,0).
  if (const auto curve = element.query<ISimCurve>()) return curve->ExtremityPoint(which);
  if (const auto point = element.query<ISimPoint>()) return new_point(position_of(*point));
  if (const auto circle = element.query<ISimCircle>()) {
    const vec3 at = position_of(*circle->CenterPoint()) + circle->Radius() * direction_of(*circle->AxisU());
    return new_point(at);
  }
  fail(platform::E_INVALIDARG, L"The element has no extremity points.");
}

com_ptr<ISimArc> sim_utility::ArcThroughPoints(const com_ptr<ISimElement>&, const com_ptr<ISimPoint>& start,
                                               const com_ptr<ISimElement>&, const com_ptr<ISimPoint>& middle,
                                               const com_ptr<ISimElement>&, const com_ptr<ISimPoint>& end) {
  if (!start || !middle || !end) fail(platform::E_POINTER, L"An arc through points needs three points.");
  // Only the three positions decide the arc; an empty result means they lie on one line.
  const auto arc = arc_through(position_of(*start), position_of(*middle), position_of(*end));
  if (!arc) fail(platform::E_FAIL, L"No arc runs through points that lie on one line.");
  return make_object<sim_arc>(*arc);
}

}  // namespace host::model
