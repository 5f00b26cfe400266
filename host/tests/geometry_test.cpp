// The simulation's geometry classes, made by class id as their clients make them; exact numbers.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "host/interfaces/class_ids.h"
#include "host/testing/host_fixture.h"
#include "host/tests/host_test_support.h"
#include "platform/com/activation.h"

namespace host {
namespace {

using platform::com::create_instance;
using testing::error_of;

// A plain coordinate triple for the test tables.
struct xyz {
  double x, y, z;
};

// Members are built in declaration order, so host_ is set up before utility_ is created by class
// id.
class GeometryTest : public ::testing::Test {
 protected:
  // z defaults to 0, so the 2-D cases need only x and y.
  com_ptr<ISimPoint> point(double x, double y, double z = 0) {
    const auto p = create_instance<ISimPoint>(CLSID_SimPoint);
    p->SetXYZ(x, y, z);
    return p;
  }
  // The line's own start and end point objects are set in place.
  com_ptr<ISimLine> line(xyz a, xyz b) {
    const auto l = create_instance<ISimLine>(CLSID_SimLine);
    l->StartPoint()->SetXYZ(a.x, a.y, a.z);
    l->EndPoint()->SetXYZ(b.x, b.y, b.z);
    return l;
  }
  // ArcThroughPoints takes six points; each of the three is passed twice, in adjacent pairs.
  com_ptr<ISimArc> arc_through(const com_ptr<ISimPoint>& a, const com_ptr<ISimPoint>& b, const com_ptr<ISimPoint>& c) {
    return utility_->ArcThroughPoints(a, a, b, b, c, c);
  }
  // The coordinate system the shape loader turns .geo elements with: X axis (0, -1), Y axis (1, 0).
  com_ptr<ISimCoordinateSystem> quarter_turn() {
    const auto system = create_instance<ISimCoordinateSystem>(CLSID_SimCoordinateSystem);
    system->AxisX()->X(0);
    system->AxisX()->Y(-1);
    system->AxisY()->X(1);
    system->AxisY()->Y(0);
    return system;
  }
  // The check uses an absolute 1e-12 on each coordinate.
  static void expect_at(ISimPoint& p, double x, double y, double z = 0) {
    EXPECT_NEAR(p.X(), x, 1e-12);
    EXPECT_NEAR(p.Y(), y, 1e-12);
    EXPECT_NEAR(p.Z(), z, 1e-12);
  }

  testing::host_fixture host_;
  com_ptr<ISimUtility> utility_ = create_instance<ISimUtility>(CLSID_SimUtility);
};

TEST_F(GeometryTest, ArcThroughThreePoints) {
  struct test_case {
    const char* what;
    xyz start, middle, end;
    xyz centre;
    double radius, sweep;
  };
  // 5 * half is 5·cos 45°, so the middle point of the quarter arc lies at 45° on radius 5 around
  // (2, 3). Its length must be 5·π/2 ≈ 7.854.
  const double half = std::sqrt(0.5);
  // The lower half runs clockwise from +X and still has sweep π and Reversed false. Three quarters
  // goes from (1, 0) through (−1, 0) to (0, −1), a sweep of 3π/2.
  const test_case cases[] = {
      {"upper half circle, counter-clockwise", {1, 0, 0}, {0, 1, 0}, {-1, 0, 0}, {0, 0, 0}, 1, std::numbers::pi},
      {"lower half circle, clockwise seen from +Z", {1, 0, 0}, {0, -1, 0}, {-1, 0, 0}, {0, 0, 0}, 1, std::numbers::pi},
      {"quarter around (2, 3)",
       {7, 3, 0},
       {2 + 5 * half, 3 + 5 * half, 0},
       {2, 8, 0},
       {2, 3, 0},
       5,
       std::numbers::pi / 2},
      {"three quarters", {1, 0, 0}, {-1, 0, 0}, {0, -1, 0}, {0, 0, 0}, 1, 1.5 * std::numbers::pi},
  };
  for (const auto& c : cases) {
    const auto arc = arc_through(point(c.start.x, c.start.y), point(c.middle.x, c.middle.y), point(c.end.x, c.end.y));
    expect_at(*arc->CenterPoint(), c.centre.x, c.centre.y);
    EXPECT_NEAR(arc->Radius(), c.radius, 1e-12) << c.what;
    EXPECT_NEAR(arc->Length(), c.radius * c.sweep, 1e-12) << c.what;
    expect_at(*arc->ExtremityPoint(1), c.start.x, c.start.y);
    expect_at(*arc->ExtremityPoint(2), c.end.x, c.end.y);
    // PointAt(3) is only checked here to lie on the circle; the line below pins it to the top of
    // the upper half circle.
    const auto middle = arc->PointAt(3);
    EXPECT_NEAR(std::hypot(middle->X() - c.centre.x, middle->Y() - c.centre.y), c.radius, 1e-12) << c.what;
    EXPECT_FALSE(arc->Reversed()) << c.what;
  }
  // The middle of the upper half circle is its top.
  expect_at(*arc_through(point(1, 0), point(0, 1), point(-1, 0))->PointAt(3), 0, 1);
}

// Three points on one line, a start that repeats as the middle, and a middle only 1e-9 off the
// line all fail with E_FAIL.
TEST_F(GeometryTest, NoArcRunsThroughPointsOnOneLine) {
  EXPECT_EQ(error_of([&] { arc_through(point(0, 0), point(1, 1), point(2, 2)); }), platform::E_FAIL);
  EXPECT_EQ(error_of([&] { arc_through(point(0, 0), point(0, 0), point(2, 0)); }), platform::E_FAIL);
  EXPECT_EQ(error_of([&] { arc_through(point(0, 0), point(1, 1e-9), point(2, 0)); }), platform::E_FAIL);
}

// Reverse swaps the ends but keeps the middle point, and GetEndPoints writes into the points it is
// given, overwriting their (9, 9). For a line, the start moves to the old end and the length stays
// 12.25.
TEST_F(GeometryTest, ReversingKeepsThePointsAndExchangesTheEnds) {
  const auto arc = arc_through(point(1, 0), point(0, 1), point(-1, 0));
  arc->Reverse();
  EXPECT_TRUE(arc->Reversed());
  expect_at(*arc->ExtremityPoint(1), -1, 0);
  expect_at(*arc->ExtremityPoint(2), 1, 0);
  expect_at(*arc->PointAt(3), 0, 1);
  const auto start = point(9, 9), end = point(9, 9);
  arc->GetEndPoints(start, end);
  expect_at(*start, -1, 0);
  expect_at(*end, 1, 0);
  const auto l = line({0, 5, 0}, {12.25, 5, 0});
  l->Reverse();
  expect_at(*l->StartPoint(), 12.25, 5);
  EXPECT_EQ(l->Length(), 12.25);
}

// Mode 0 maps into the world and mode 1 maps back, so the round trip returns (1, 2). The arc's
// ends (1, 0) and (−1, 0) go to (0, −1) and (0, 1), and its top (0, 1) goes to (1, 0).
TEST_F(GeometryTest, TransformsCarryElementsBetweenCoordinateSystems) {
  const auto system = quarter_turn();
  // Into the world (mode 0): a file point (x, y) lands at (y, -x).
  const auto moved = line({1, 2, 0}, {3, 4, 0}).query<ISimTransformable>()->Transform(system, 0).query<ISimLine>();
  ASSERT_TRUE(moved);
  expect_at(*moved->StartPoint(), 2, -1);
  expect_at(*moved->EndPoint(), 4, -3);
  // And back (mode 1).
  const auto back = moved.query<ISimTransformable>()->Transform(system, 1).query<ISimLine>();
  expect_at(*back->StartPoint(), 1, 2);
  const auto arc = arc_through(point(1, 0), point(0, 1), point(-1, 0));
  const auto turned = arc.query<ISimTransformable>()->Transform(system, 0).query<ISimArc>();
  expect_at(*turned->ExtremityPoint(1), 0, -1);
  expect_at(*turned->ExtremityPoint(2), 0, 1);
  expect_at(*turned->PointAt(3), 1, 0);
  // A moved origin shifts points but not directions.
  system->Origin()->SetXYZ(10, 20, 30);
  const auto shifted = point(1, 0).query<ISimTransformable>()->Transform(system, 0).query<ISimPoint>();
  expect_at(*shifted, 10, 19, 30);
  // Only modes 0 and 1 exist, so mode 2 fails with E_INVALIDARG.
  EXPECT_EQ(error_of([&] { point(1, 0).query<ISimTransformable>()->Transform(system, 2); }), platform::E_INVALIDARG);
}

TEST_F(GeometryTest, PointsCoincideWithinTheTolerance) {
  const auto p = point(1, 2, 3);
  // Offsets of 0.6 tolerance on two axes together still coincide, and 1.5 tolerance on one axis
  // does not. A null point gives false rather than an error.
  EXPECT_TRUE(p->IsCoincident(point(1 + 0.6 * coincidence_tolerance, 2, 3 - 0.6 * coincidence_tolerance)));
  EXPECT_FALSE(p->IsCoincident(point(1, 2, 3 + 1.5 * coincidence_tolerance)));
  EXPECT_FALSE(p->IsCoincident(nullptr));
  const auto q = point(0, 0);
  // TakePosition copies all three coordinates of p into q.
  q->TakePosition(p);
  expect_at(*q, 1, 2, 3);
}

TEST_F(GeometryTest, TheUtilityFindsExtremitiesOfEveryElement) {
  const auto l = line({0, 0, 0}, {3, 4, 0});
  expect_at(*utility_->ExtremityPoint(l, 2), 3, 4);
  expect_at(*utility_->ExtremityPoint(point(5, 6), 1), 5, 6);
  const auto circle = create_instance<ISimCircle>(CLSID_SimCircle);
  circle->CenterPoint()->SetXYZ(1, 1, 0);
  circle->Radius(2);
  // A circle's extremity 1 is its centre moved by the radius along +X: (1, 1) with radius 2 gives
  // (3, 1).
  expect_at(*utility_->ExtremityPoint(circle, 1), 3, 1);
  // Only extremities 1 and 2 exist, so index 3 is refused.
  EXPECT_EQ(error_of([&] { utility_->ExtremityPoint(l, 3); }), platform::E_INVALIDARG);
  const auto profile = create_instance<ISimProfile>(CLSID_SimProfile);
  profile->Add(l);
  profile->Add(circle);
  EXPECT_EQ(profile->Count(), 2);
  // A profile keeps its elements in the order they were added, with indexes starting at 1.
  EXPECT_EQ(profile->Item(2)->ElementType(), element_circle);
  EXPECT_EQ(profile->Item(1)->ElementType(), element_line);
  EXPECT_EQ(error_of([&] { profile->Item(3); }), platform::DISP_E_BADINDEX);
  const auto v = create_instance<ISimVector>(CLSID_SimVector);
  v->SetXYZ(1, 2, 3);
  EXPECT_EQ(v->Z(), 3);
}

}  // namespace
}  // namespace host
