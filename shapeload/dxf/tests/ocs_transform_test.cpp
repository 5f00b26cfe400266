// Object coordinate systems: the arbitrary axis algorithm, conversions to world coordinates and
// back, matrices, and profiles transformed entity by entity.
#include <gtest/gtest.h>

#include "shapeload/dxf/dxf_arc.h"
#include "shapeload/dxf/dxf_circle.h"
#include "shapeload/dxf/dxf_line.h"
#include "shapeload/dxf/dxf_point.h"
#include "shapeload/dxf/dxf_utility.h"
#include "shapeload/dxf/matrix4.h"
#include "shapeload/dxf/tests/test_support.h"

namespace shapeload {
namespace {

using testing::expect_dxf_error;
using testing::expect_xyz;
using testing::vector_of;

// Builds an arc in the plane z = 0; AssignFrom copies the normal's coordinates into the arc's own
// normal object.
std::shared_ptr<DxfArc> arc_of(double cx, double cy, double radius, double start, double end,
                               std::shared_ptr<GeomVector> normal = vector_of(0, 0, 1)) {
  auto arc = std::make_shared<DxfArc>();
  arc->CenterPoint()->SetXyz(cx, cy, 0);
  arc->Normal()->AssignFrom(normal);
  arc->set_radius(radius);
  arc->set_start_angle(start);
  arc->set_end_angle(end);
  return arc;
}

// GetOCS follows the arbitrary axis algorithm: when N.X and N.Y are both below 1/64 in magnitude,
// X comes from world Y crossed with N, otherwise from world Z crossed with N, and Y is N crossed
// with X. For N = (0, 0, -1) that gives X = (-1, 0, 0) and Y = (0, 1, 0).
TEST(DxfUtility, GetOCSByTheArbitraryAxisAlgorithm) {
  struct test_case {
    double n[3];
    double x[3], y[3];
  } cases[] = {
      {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}},
      {{0, 0, -1}, {-1, 0, 0}, {0, 1, 0}},
      {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}},
      {{0, 1, 0}, {-1, 0, 0}, {0, 0, 1}},
      {{0, 0, 5}, {1, 0, 0}, {0, 1, 0}},  // the normal need not be of unit length
      // N.X exactly 1/64 is not below the limit: the world Z axis is used.
      {{0.015625, 0, 1}, {0, 1, 0}, {-0.99987795, 0, 0.01562309}},
  };
  const DxfUtility utility;
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.n[0] << "," << c.n[1] << "," << c.n[2]);
    const auto axes = utility.GetOCS(vector_of(c.n[0], c.n[1], c.n[2]));
    expect_xyz(*axes.x_axis, c.x[0], c.x[1], c.x[2], 1e-6);
    expect_xyz(*axes.y_axis, c.y[0], c.y[1], c.y[2], 1e-6);
  }
  // Just below the limit the world Y axis is used.
  expect_xyz(*utility.GetOCS(vector_of(0.0156, 0, 1)).x_axis, 0.99987834, 0, -0.01559810, 1e-7);
  // A normal of length 1e-9 counts as zero and raises object_not_set, as null does.
  expect_dxf_error(platform::run_time_error::object_not_set, [&] { utility.GetOCS(vector_of(0, 0, 1e-9)); });
  expect_dxf_error(platform::run_time_error::object_not_set, [&] { utility.GetOCS(nullptr); });
}

// Converting a point to world coordinates and back through the same axes must return it within
// 1e-12.
TEST(DxfUtility, OcsAndWcsConversionsUndoEachOther) {
  const DxfUtility utility;
  const auto normal = vector_of(0.3, -0.4, 0.866);
  normal->Normalize();
  const auto axes = utility.GetOCS(normal);
  const GeomPoint p(1.5, -2, 7);
  const auto wcs = utility.OCStoWCS(p, *axes.x_axis, *axes.y_axis, *normal);
  expect_xyz(*utility.WCStoOCS(*wcs, *axes.x_axis, *axes.y_axis, *normal), 1.5, -2, 7, 1e-12);
}

// For an arc the points are the centre, the start point and the end point: centre (1, 2) and
// radius 1 give (2, 2) at 0 degrees and (1, 3) at 90, the latter off by the cos 90 residue.
TEST(DxfUtility, EntityWcsPoints) {
  const DxfUtility utility;
  auto points = utility.GetEntityWCSPoints(*arc_of(1, 2, 1, 0, 90));
  ASSERT_EQ(points.size(), 3u);
  expect_xyz(*points[0], 1, 2, 0);
  expect_xyz(*points[1], 2, 2, 0);
  expect_xyz(*points[2], 1, 3, 0, 1e-15);

  // The OCS of the normal (0, 0, -1) mirrors X.
  auto mirrored = arc_of(1, 2, 1, 0, 90, vector_of(0, 0, -1));
  // With X axis (-1, 0, 0), OCS X 1 becomes world X -1.
  points = utility.GetEntityWCSPoints(*mirrored);
  expect_xyz(*points[0], -1, 2, 0);
  expect_xyz(*mirrored->CenterPoint(), 1, 2, 0);  // the entity is not changed

  DxfCircle circle;
  circle.set_radius(5);
  circle.Normal()->SetXyz(0, 0, 3);  // normalised for the computation only
  // A circle gives its centre and the point one radius along the OCS X axis.
  points = utility.GetEntityWCSPoints(circle);
  ASSERT_EQ(points.size(), 2u);
  expect_xyz(*points[0], 0, 0, 0);
  expect_xyz(*points[1], 5, 0, 0);
  expect_xyz(*circle.Normal(), 0, 0, 3);

  DxfLine line;
  // Lines and points hand back their own point objects, not converted copies.
  points = utility.GetEntityWCSPoints(line);
  ASSERT_EQ(points.size(), 2u);
  EXPECT_EQ(points[0], line.StartPoint());  // a line's own points
  EXPECT_EQ(points[1], line.EndPoint());
  DxfPoint point;
  EXPECT_EQ(utility.GetEntityWCSPoints(point).at(0), point.Point());

  auto flat = arc_of(0, 0, 1, 0, 90, vector_of(0, 0, 0));
  // A zero normal has no OCS, so the arc raises object_not_set.
  expect_dxf_error(platform::run_time_error::object_not_set, [&] { utility.GetEntityWCSPoints(*flat); });
}

// MultiplyMatrix(A, B) applies B first: (1, 0, 0) turned 90 degrees about Z is (0, 1, 0), then
// moved by (1, 0, 0) is (1, 1, 0).
TEST(Matrix4, MultiplyAppliesTheRightFactorFirst) {
  const auto m = MultiplyMatrix(TranslationMatrix(1, 0, 0), RotationMatrixZ(90));
  expect_xyz(*TransformPoint(GeomPoint(1, 0, 0), m), 1, 1, 0, 1e-15);
  expect_xyz(*TransformPoint(GeomPoint(0, 1, 0), RotationMatrixX(90)), 0, 0, 1, 1e-15);
  expect_xyz(*TransformPoint(GeomPoint(1, 0, 0), RotationMatrixY(90)), 0, 0, -1, 1e-15);
  expect_xyz(*TransformPoint(GeomPoint(4, 5, 6), IdentityMatrix()), 4, 5, 6, 0);

  // With entry [3][3] zeroed, the identity's last row and column are all zero, and TransformPoint
  // raises division_by_zero.
  matrix4 degenerate = IdentityMatrix();
  degenerate[3][3] = 0;
  expect_dxf_error(platform::run_time_error::division_by_zero, [&] { TransformPoint(GeomPoint(1, 2, 3), degenerate); });
  // Adding 1e308 twice leaves the double range, in the product as in the transformed point.
  expect_dxf_error(platform::run_time_error::overflow,
                   [] { MultiplyMatrix(TranslationMatrix(1e308, 0, 0), TranslationMatrix(1e308, 0, 0)); });
  expect_dxf_error(platform::run_time_error::overflow,
                   [] { TransformPoint(GeomPoint(1e308, 0, 0), TranslationMatrix(1e308, 0, 0)); });
}

// The first three numbers move and the last three turn, in degrees about X, Y and Z; here -90
// about Z. Each entity is changed in place: the line end (10, 0, 0) goes to (0, -10, 0) and the
// arc's start angle 0 to 270.
TEST(DxfUtility, TransformProfileTurnsLinesArcsCirclesAndPoints) {
  const DxfUtility utility;
  DxfProfile profile;
  auto line = std::static_pointer_cast<DxfLine>(profile.Entities()->Add(dxf_entity_type::line));
  line->EndPoint()->SetXyz(10, 0, 0);
  auto arc = arc_of(0, 0, 5, 0, 90);
  profile.Entities()->AddEntity(arc);
  auto circle = std::static_pointer_cast<DxfCircle>(profile.Entities()->Add(dxf_entity_type::circle));
  circle->CenterPoint()->SetXyz(3, 0, 0);
  profile.set_is_closed(true);

  utility.TransformProfile(profile, 0, 0, 0, 0, 0, -90);
  expect_xyz(*line->StartPoint(), 0, 0, 0);
  expect_xyz(*line->EndPoint(), 0, -10, 0, 1e-14);
  EXPECT_NE(line->EndPoint()->X(), 0.0);  // cos -90° is a rounding residue
  expect_xyz(*arc->CenterPoint(), 0, 0, 0, 1e-14);
  expect_xyz(*arc->Normal(), 0, 0, 1);
  EXPECT_NEAR(arc->StartAngle(), 270, 1e-12);
  EXPECT_NEAR(arc->EndAngle(), 360, 1e-12);  // 0 is less than 270 and becomes 360
  EXPECT_EQ(arc->Radius(), 5);
  expect_xyz(*circle->CenterPoint(), 0, -3, 0, 1e-14);
  // The closed flag and the entity objects themselves survive the transform.
  EXPECT_TRUE(profile.IsClosed());
  EXPECT_EQ(profile.Entities()->Item(1), line);

  DxfProfile points;
  auto point = std::static_pointer_cast<DxfPoint>(points.Entities()->Add(dxf_entity_type::point));
  utility.TransformProfile(points, 1, 2, 3, 0, 0, 0);
  expect_xyz(*point->Point(), 1, 2, 3);
  // The normal travels like a point, translation included, and is normalised afterwards.
  expect_xyz(*point->Normal(), 1 / std::sqrt(21.0), 2 / std::sqrt(21.0), 4 / std::sqrt(21.0));
}

// Turning 90 degrees about X carries the normal from Z to -Y, and the arc's world points follow
// the same turn.
TEST(DxfUtility, TransformProfileTurnsTheNormalOfATiltedArc) {
  const DxfUtility utility;
  DxfProfile profile;
  auto arc = arc_of(0, 0, 1, 0, 90);
  profile.Entities()->AddEntity(arc);
  utility.TransformProfile(profile, 0, 0, 0, 90, 0, 0);  // about X: Z turns into -Y
  expect_xyz(*arc->Normal(), 0, -1, 0, 1e-15);
  // The arc still runs from (1, 0, 0) to where (0, 1, 0) went: (0, 0, 1).
  const auto points = utility.GetEntityWCSPoints(*arc);
  expect_xyz(*points[1], 1, 0, 0, 1e-12);
  expect_xyz(*points[2], 0, 0, 1, 1e-12);
}

// Entities are transformed in list order and in place, so the line already moved by (1, 0, 0)
// stays moved when the zero-normal arc raises.
TEST(DxfUtility, TransformProfileStopsAtAFailingEntity) {
  const DxfUtility utility;
  DxfProfile profile;
  auto line = std::static_pointer_cast<DxfLine>(profile.Entities()->Add(dxf_entity_type::line));
  profile.Entities()->AddEntity(arc_of(0, 0, 1, 0, 90, vector_of(0, 0, 0)));
  expect_dxf_error(platform::run_time_error::object_not_set,
                   [&] { utility.TransformProfile(profile, 1, 0, 0, 0, 0, 0); });
  expect_xyz(*line->StartPoint(), 1, 0, 0);  // moved before the arc failed
}

}  // namespace
}  // namespace shapeload
