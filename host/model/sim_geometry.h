/*
 * Implements the geometric elements of the simulation interfaces as platform COM objects over
 * plain vec3 data. Points and vectors are one vec3, read and written one coordinate at a time or
 * all at once through SetXYZ. A line owns two point objects and hands out those same objects, so a
 * client that moves a returned end point moves the line. Arcs and circles keep their centre, axes
 * and radius in a shared circle_parts and derive an arc_geometry from it. A profile keeps its
 * elements in order in an item list.
 */
#pragma once
// The simulation's geometry classes.
#include "host/interfaces/sim_geometry.h"
#include "host/model/geometry_math.h"
#include "platform/com/collection.h"
#include "platform/com/object.h"

namespace host::model {

// Besides ISimPoint it implements ISimTransformable, whose Transform maps the point through a
// coordinate system and returns the result as an ISimElement.
class sim_point final : public platform::com::object<sim_point, ISimPoint, ISimTransformable> {
 public:
  sim_point() = default;
  explicit sim_point(vec3 at) : position(at) {}
  long ElementType() override { return element_point; }
  double X() override { return position.x; }
  void X(double value) override { position.x = value; }
  double Y() override { return position.y; }
  void Y(double value) override { position.y = value; }
  double Z() override { return position.z; }
  void Z(double value) override { position.z = value; }
  void SetXYZ(double x, double y, double z) override { position = {x, y, z}; }
  void TakePosition(const com_ptr<ISimPoint>& other) override;
  bool IsCoincident(const com_ptr<ISimPoint>& other) override;
  com_ptr<ISimElement> Transform(const com_ptr<ISimCoordinateSystem>& system, long mode) override;

  // The point's whole state: every accessor reads or writes it, and sim_line reads and swaps it
  // directly.
  vec3 position;
};

// Unlike sim_point, it implements no ISimTransformable and reports no ElementType.
class sim_vector final : public platform::com::object<sim_vector, ISimVector> {
 public:
  sim_vector() = default;
  explicit sim_vector(vec3 value) : direction(value) {}
  double X() override { return direction.x; }
  void X(double value) override { direction.x = value; }
  double Y() override { return direction.y; }
  void Y(double value) override { direction.y = value; }
  double Z() override { return direction.z; }
  void Z(double value) override { direction.z = value; }
  void SetXYZ(double x, double y, double z) override { direction = {x, y, z}; }

  // No setter normalises it: SetXYZ(0, 0, 2) keeps a length of 2.
  vec3 direction;
};

class sim_line final : public platform::com::object<sim_line, ISimLine, ISimTransformable> {
 public:
  // Both ends default to the origin, so a default line has length 0 until its points are moved.
  sim_line(vec3 start = {}, vec3 end = {});
  long ElementType() override { return element_line; }
  com_ptr<ISimPoint> ExtremityPoint(long which) override;
  com_ptr<ISimPoint> PointAt(long which) override;
  // Swaps the coordinates, not the objects: a point taken from StartPoint before Reverse holds the
  // old end position afterwards.
  void Reverse() override { std::swap(start_->position, end_->position); }
  // Read from the current positions on every call, so it follows any change made through the
  // returned end points.
  double Length() override { return distance(start_->position, end_->position); }
  com_ptr<ISimPoint> StartPoint() override { return start_; }
  com_ptr<ISimPoint> EndPoint() override { return end_; }
  com_ptr<ISimElement> Transform(const com_ptr<ISimCoordinateSystem>& system, long mode) override;

  vec3 start() const { return start_->position; }
  vec3 end() const { return end_->position; }

 private:
  // Reverse, Length, start() and end() dereference both without a null check; StartPoint and
  // EndPoint return these same objects.
  com_ptr<sim_point> start_, end_;
};

// The state arcs and circles share: a centre and two axis vectors the client can change.
struct circle_parts {
  circle_parts();
  arc_geometry geometry() const;
  com_ptr<sim_point> center;
  com_ptr<sim_vector> u, v;
  double radius = 0;
};

class sim_arc final : public platform::com::object<sim_arc, ISimArc, ISimTransformable> {
 public:
  sim_arc() = default;
  explicit sim_arc(const arc_geometry& geometry);
  long ElementType() override { return element_arc; }
  com_ptr<ISimPoint> ExtremityPoint(long which) override;
  com_ptr<ISimPoint> PointAt(long which) override;
  void Reverse() override;
  // Radius times the sweep of the current geometry(), recomputed on each call: a radius of 10 with
  // a sweep of 0.5 gives 5.
  double Length() override { return parts_.radius * geometry().sweep(); }
  com_ptr<ISimPoint> CenterPoint() override { return parts_.center; }
  com_ptr<ISimVector> AxisU() override { return parts_.u; }
  com_ptr<ISimVector> AxisV() override { return parts_.v; }
  double Radius() override { return parts_.radius; }
  void Radius(double radius) override { parts_.radius = radius; }
  double StartAngle() override { return start_; }
  // Both angles are stored as given; these setters do no normalisation.
  void StartAngle(double angle) override { start_ = angle; }
  double EndAngle() override { return end_; }
  void EndAngle(double angle) override { end_ = angle; }
  bool Reversed() override { return reversed_; }
  void GetEndPoints(const com_ptr<ISimPoint>& start, const com_ptr<ISimPoint>& end) override;
  com_ptr<ISimElement> Transform(const com_ptr<ISimCoordinateSystem>& system, long mode) override;

  arc_geometry geometry() const;

 private:
  circle_parts parts_;
  double start_ = 0, end_ = 0;
  bool reversed_ = false;
};

// Shares circle_parts with sim_arc but keeps no angles, so its geometry() comes straight from the
// parts.
class sim_circle final : public platform::com::object<sim_circle, ISimCircle, ISimTransformable> {
 public:
  long ElementType() override { return element_circle; }
  com_ptr<ISimPoint> CenterPoint() override { return parts_.center; }
  com_ptr<ISimVector> AxisU() override { return parts_.u; }
  com_ptr<ISimVector> AxisV() override { return parts_.v; }
  double Radius() override { return parts_.radius; }
  void Radius(double radius) override { parts_.radius = radius; }
  com_ptr<ISimElement> Transform(const com_ptr<ISimCoordinateSystem>& system, long mode) override;

  arc_geometry geometry() const { return parts_.geometry(); }

 private:
  circle_parts parts_;
};

class sim_profile final : public platform::com::object<sim_profile, ISimProfile> {
 public:
  long Count() override { return static_cast<long>(elements.count()); }
  // The position is wrapped in a _variant_t, so the item list reads it by its own index rules.
  com_ptr<ISimElement> Item(long position) override { return elements.item(_variant_t(position)); }
  void Add(const com_ptr<ISimElement>& element) override;

  platform::com::item_list<ISimElement> elements;
};

// The origin and axes are handed out as the system's own objects, so editing a returned vector
// changes this system.
class sim_coordinate_system final : public platform::com::object<sim_coordinate_system, ISimCoordinateSystem> {
 public:
  sim_coordinate_system();
  com_ptr<ISimPoint> Origin() override { return origin_; }
  com_ptr<ISimVector> AxisX() override { return x_; }
  com_ptr<ISimVector> AxisY() override { return y_; }
  com_ptr<ISimVector> AxisZ() override { return z_; }

 private:
  com_ptr<sim_point> origin_;
  com_ptr<sim_vector> x_, y_, z_;
};

class sim_utility final : public platform::com::object<sim_utility, ISimUtility> {
 public:
  com_ptr<ISimPoint> ExtremityPoint(const com_ptr<ISimElement>& element, long which) override;
  com_ptr<ISimArc> ArcThroughPoints(const com_ptr<ISimElement>& start_element, const com_ptr<ISimPoint>& start,
                                    const com_ptr<ISimElement>& middle_element, const com_ptr<ISimPoint>& middle,
                                    const com_ptr<ISimElement>& end_element, const com_ptr<ISimPoint>& end) override;
};

// Reading geometry through the interfaces, whoever implements them.
vec3 position_of(ISimPoint& point);
vec3 direction_of(ISimVector& vector);

}  // namespace host::model
