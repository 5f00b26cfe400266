#pragma once
// The simulation's geometry: points, vectors, lines, arcs, circles, profiles of elements, a
// coordinate system and a utility. Each class is creatable by its class id (class_ids.h); a
// client makes them with platform::com::create_instance<ISimPoint>(CLSID_SimPoint) and so on.
//
// Numbers are doubles and angles radians. An arc runs around its centre from its start angle to
// its end angle, increasing, in the plane of its axis vectors U and V: the point at angle t is
// centre + radius (cos t U + sin t V). A new arc has U = (1, 0, 0), V = (0, 1, 0), radius 0 and
// both angles 0; a new circle the same.
#include "host/interfaces/common.h"

namespace host {

// Element types.
inline constexpr long element_point = 1;
inline constexpr long element_line = 4;
inline constexpr long element_arc = 6;
inline constexpr long element_circle = 7;

// Two points coincide when they are at most this far apart in space.
inline constexpr double coincidence_tolerance = 1e-4;

struct ISimElement : IDispatch {
  QM_INTERFACE(ISimElement, IDispatch, "{F92F1A0A-9708-44FA-A894-61343586145A}");
  virtual long ElementType() = 0;
};

struct ISimVector : IDispatch {
  QM_INTERFACE(ISimVector, IDispatch, "{2C4812E1-B1F7-4647-BD08-C157540A4941}");
  virtual double X() = 0;
  virtual void X(double value) = 0;
  virtual double Y() = 0;
  virtual void Y(double value) = 0;
  virtual double Z() = 0;
  virtual void Z(double value) = 0;
  virtual void SetXYZ(double x, double y, double z) = 0;
};

struct ISimPoint : ISimElement {
  QM_INTERFACE(ISimPoint, ISimElement, "{BBA20975-4FA7-42D1-B062-2277A9910B66}");
  virtual double X() = 0;
  virtual void X(double value) = 0;
  virtual double Y() = 0;
  virtual void Y(double value) = 0;
  virtual double Z() = 0;
  virtual void Z(double value) = 0;
  virtual void SetXYZ(double x, double y, double z) = 0;
  // Moves this point to where the other point is.
  virtual void TakePosition(const com_ptr<ISimPoint>& other) = 0;
  // Whether the other point lies within coincidence_tolerance; false for null.
  virtual bool IsCoincident(const com_ptr<ISimPoint>& other) = 0;
};

struct ISimCoordinateSystem;

// Elements that can be carried into another coordinate system.
struct ISimTransformable : IDispatch {
  QM_INTERFACE(ISimTransformable, IDispatch, "{933061CC-13F7-46A3-94DA-6ACBE37BD308}");
  // A new element: mode 0 reads this element's coordinates in the system and gives them in the
  // world (origin + x X axis + y Y axis + z Z axis); mode 1 does the reverse. Vectors of arcs and
  // circles turn with the axes. Other modes fail with E_INVALIDARG.
  virtual com_ptr<ISimElement> Transform(const com_ptr<ISimCoordinateSystem>& system, long mode) = 0;
};

// Lines and arcs.
struct ISimCurve : ISimElement {
  QM_INTERFACE(ISimCurve, ISimElement, "{A456D7B3-3EED-45CD-A202-36371B7C8400}");
  // A new point at the start (1) or end (2); other indexes fail with E_INVALIDARG.
  virtual com_ptr<ISimPoint> ExtremityPoint(long which) = 0;
  // A new point: 1 start, 2 end; for an arc also 3, the point halfway along it.
  virtual com_ptr<ISimPoint> PointAt(long which) = 0;
  // Exchanges start and end; the curve keeps its points in space.
  virtual void Reverse() = 0;
  virtual double Length() = 0;
};

struct ISimLine : ISimCurve {
  QM_INTERFACE(ISimLine, ISimCurve, "{119EE105-7FC0-45A7-A82A-39A69E56934A}");
  // The line's own points: changing them changes the line.
  virtual com_ptr<ISimPoint> StartPoint() = 0;
  virtual com_ptr<ISimPoint> EndPoint() = 0;
};

struct ISimArc : ISimCurve {
  QM_INTERFACE(ISimArc, ISimCurve, "{E09EAED6-9E88-4977-AFB2-D8E97CC5D2C2}");
  // The arc's own centre and axis vectors: changing them changes the arc.
  virtual com_ptr<ISimPoint> CenterPoint() = 0;
  virtual com_ptr<ISimVector> AxisU() = 0;
  virtual com_ptr<ISimVector> AxisV() = 0;
  virtual double Radius() = 0;
  virtual void Radius(double radius) = 0;
  virtual double StartAngle() = 0;
  virtual void StartAngle(double angle) = 0;
  virtual double EndAngle() = 0;
  virtual void EndAngle(double angle) = 0;
  // True after an odd number of Reverse calls (false for a new arc).
  virtual bool Reversed() = 0;
  // Sets the two points to the arc's start and end.
  virtual void GetEndPoints(const com_ptr<ISimPoint>& start, const com_ptr<ISimPoint>& end) = 0;
};

struct ISimCircle : ISimElement {
  QM_INTERFACE(ISimCircle, ISimElement, "{A0DBA7ED-5222-41FA-8385-80398EF4B48A}");
  virtual com_ptr<ISimPoint> CenterPoint() = 0;
  virtual com_ptr<ISimVector> AxisU() = 0;
  virtual com_ptr<ISimVector> AxisV() = 0;
  virtual double Radius() = 0;
  virtual void Radius(double radius) = 0;
};

// A chain of elements in order.
struct ISimProfile : IDispatch {
  QM_INTERFACE(ISimProfile, IDispatch, "{959B552E-B004-4607-A356-0D64E99BB155}");
  virtual long Count() = 0;
  virtual com_ptr<ISimElement> Item(long position) = 0;
  // Appends the element itself (not a copy); a null element fails with E_POINTER.
  virtual void Add(const com_ptr<ISimElement>& element) = 0;
};

// A coordinate system: origin and three axes, the system's own objects (a new one is the world's:
// origin 0, X (1, 0, 0), Y (0, 1, 0), Z (0, 0, 1)).
struct ISimCoordinateSystem : IDispatch {
  QM_INTERFACE(ISimCoordinateSystem, IDispatch, "{B24DFCED-15D8-4038-A84F-F4A673DEA2AD}");
  virtual com_ptr<ISimPoint> Origin() = 0;
  virtual com_ptr<ISimVector> AxisX() = 0;
  virtual com_ptr<ISimVector> AxisY() = 0;
  virtual com_ptr<ISimVector> AxisZ() = 0;
};

struct ISimUtility : IDispatch {
  QM_INTERFACE(ISimUtility, IDispatch, "{74E05F3D-2279-4FA0-BB75-9FA7EB686F1D}");
  // A new point at the start (1) or end (2) of a line or arc; a circle's both are centre + radius
  // U; a point's both are the point.
  virtual com_ptr<ISimPoint> ExtremityPoint(const com_ptr<ISimElement>& element, long which) = 0;
  // The arc that runs from the first point through the second to the third. Each point is given
  // twice, as the element it was taken from and as the point; only the points count. Points that
  // lie on one line, or two that coincide, fail with E_FAIL.
  virtual com_ptr<ISimArc> ArcThroughPoints(const com_ptr<ISimElement>& start_element, const com_ptr<ISimPoint>& start,
                                            const com_ptr<ISimElement>& middle_element,
                                            const com_ptr<ISimPoint>& middle, const com_ptr<ISimElement>& end_element,
                                            const com_ptr<ISimPoint>& end) = 0;
};

}  // namespace host
