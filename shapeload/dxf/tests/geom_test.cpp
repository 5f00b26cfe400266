// Points and vectors: sameness within a tolerance, copies, normalizing, dot and cross products,
// coincident vectors, and steps that would produce an infinity.
#include <gtest/gtest.h>

#include <cmath>

#include "shapeload/dxf/geom_point.h"
#include "shapeload/dxf/geom_vector.h"
#include "shapeload/dxf/tests/test_support.h"

namespace shapeload {
namespace {

using testing::expect_dxf_error;
using testing::expect_xyz;
using testing::Point;
using testing::vector_of;

// IsSame compares the full 3D distance with the tolerance and counts equality as the same: (3, 4,
// 0) is exactly 5 from the origin. A null point is never the same.
TEST(GeomPoint, IsSameCountsTheToleranceItselfAsTheSame) {
  struct test_case {
    double x, y, z;
    double tolerance;
    bool same;
    // clang-format off
  } cases[] = {
      {0.25, 0, 0, 0.25, true},   // distance equal to the tolerance
      {0.3, 0, 0, 0.25, false},
      {0, 0.00005, 0, 0.0001, true},
      {0, 0, 0.0002, 0.0001, false},
      {3, 4, 0, 5, true},  // all coordinates take part
  };
  // clang-format on
  const auto origin = Point(0, 0, 0);
  for (const auto& c : cases)
    EXPECT_EQ(origin->IsSame(Point(c.x, c.y, c.z), c.tolerance), c.same) << c.x << "," << c.y << "," << c.z;
  EXPECT_FALSE(origin->IsSame(nullptr, 1e9));
}

// AssignFrom with null leaves the point unchanged, and the clone keeps its values after the source
// moves.
TEST(GeomPoint, AssignFromCopiesAndCloneIsIndependent) {
  auto point = Point(1, 2, 3);
  point->AssignFrom(nullptr);
  expect_xyz(*point, 1, 2, 3);
  point->AssignFrom(Point(4, 5, 6));
  expect_xyz(*point, 4, 5, 6);

  auto clone = point->Clone();
  point->SetXyz(7, 8, 9);
  expect_xyz(*clone, 4, 5, 6);
  double x = 0, y = 0, z = 0;
  point->GetXyz(x, y, z);
  EXPECT_EQ(x, 7);
  EXPECT_EQ(y, 8);
  EXPECT_EQ(z, 9);
}

// A vector of length 0.5e-8 counts as zero, and Normalize leaves it exactly as it was; (3, 0, 4)
// has length 5 and normalises to (0.6, 0, 0.8).
TEST(GeomVector, ZeroNormalizeAndReverse) {
  auto tiny = vector_of(0.5e-8, 0, 0);
  EXPECT_TRUE(tiny->IsZero());
  tiny->Normalize();
  expect_xyz(*tiny, 0.5e-8, 0, 0, 0);

  auto v = vector_of(3, 0, 4);
  EXPECT_FALSE(v->IsZero());
  v->Normalize();
  expect_xyz(*v, 0.6, 0, 0.8);
  v->Reverse();
  expect_xyz(*v, -0.6, 0, -0.8);
}

// A factor that counts as zero makes the product exactly 0, so (4, 5, 6) dotted with (0, 0, 1e-9)
// is 0 rather than 6e-9; a null argument raises object_not_set.
TEST(GeomVector, Dot) {
  EXPECT_EQ(vector_of(1, 2, 3)->Dot(vector_of(4, 5, 6)), 32);
  EXPECT_EQ(vector_of(0, 0, 0)->Dot(vector_of(4, 5, 6)), 0);
  EXPECT_EQ(vector_of(4, 5, 6)->Dot(vector_of(0, 0, 1e-9)), 0);  // a zero vector, not a small product
  expect_dxf_error(platform::run_time_error::object_not_set, [] { vector_of(1, 0, 0)->Dot(nullptr); });
}

// Cross normalises its result and gives null when either vector is zero or the two coincide, same
// or reversed; parallel vectors of different length give (0, 0, 0) instead.
TEST(GeomVector, Cross) {
  struct test_case {
    double a[3], b[3];
    bool none;
    double result[3];
  } cases[] = {
      {{1, 0, 0}, {0, 1, 0}, false, {0, 0, 1}}, {{0, 1, 0}, {0, 0, 1}, false, {1, 0, 0}},
      {{0, 0, 2}, {3, 0, 0}, false, {0, 1, 0}},  // normalised
      {{0, 0, 1}, {0, 0, 1}, true, {}},         {{0, 0, 1}, {0, 0, -1}, true, {}},
      {{0, 0, 1}, {0, 0, 2}, false, {0, 0, 0}},  // parallel, other length: the zero vector
      {{0, 0, 0}, {1, 0, 0}, true, {}},         {{1, 0, 0}, {0, 0, 0}, true, {}},
  };
  for (const auto& c : cases) {
    // The trace joins the coordinates without separators, which still tells these cases apart.
    SCOPED_TRACE(::testing::Message() << c.a[0] << c.a[1] << c.a[2] << " x " << c.b[0] << c.b[1] << c.b[2]);
    const auto result = vector_of(c.a[0], c.a[1], c.a[2])->Cross(vector_of(c.b[0], c.b[1], c.b[2]), 1e-6);
    if (c.none) {
      EXPECT_EQ(result, nullptr);
    } else {
      ASSERT_NE(result, nullptr);
      expect_xyz(*result, c.result[0], c.result[1], c.result[2]);
    }
  }
  expect_dxf_error(platform::run_time_error::object_not_set, [] { vector_of(1, 0, 0)->Cross(nullptr, 1e-6); });
}

// IsCoincident accepts the reversed vector of equal length without changing it, and refuses (2, 0,
// 0) for (1, 0, 0).
TEST(GeomVector, IsCoincidentAcceptsTheReversedVectorButNotAnotherLength) {
  auto other = vector_of(-1, 0, 0);
  EXPECT_TRUE(vector_of(1, 0, 0)->IsCoincident(other, 0.0001));
  expect_xyz(*other, -1, 0, 0);  // not changed by the test
  EXPECT_FALSE(vector_of(1, 0, 0)->IsCoincident(vector_of(2, 0, 0), 0.0001));
  // A tolerance of 0.0001 covers the 0.00001 offset in Z.
  EXPECT_TRUE(vector_of(1, 0, 0)->IsSame(vector_of(1, 0, 0.00001), 0.0001));
  expect_dxf_error(platform::run_time_error::object_not_set, [] { vector_of(1, 0, 0)->IsCoincident(nullptr, 1); });
}

// A step that would produce an infinity raises instead of hiding it in a result or a comparison.
TEST(GeomVector, NonFiniteStepsRaise) {
  // Each call raises even where a finite answer exists: the unit vector of (1e200, 0, 0) would be
  // (1, 0, 0).
  const double huge = 1e200;
  expect_dxf_error(platform::run_time_error::overflow, [&] { vector_of(huge, 0, 0)->Normalize(); });
  expect_dxf_error(platform::run_time_error::overflow, [&] { vector_of(huge, 0, 0)->IsZero(); });
  expect_dxf_error(platform::run_time_error::overflow, [&] { vector_of(1e150, 1, 0)->Dot(vector_of(1e160, 1, 0)); });
  // The points are 3e308 apart, more than the largest double.
  expect_dxf_error(platform::run_time_error::overflow, [&] { Point(1.5e308, 0, 0)->IsSame(Point(-1.5e308, 0, 0), 1); });
  expect_dxf_error(platform::run_time_error::overflow, [&] { vector_of(0, 0, 1)->Cross(vector_of(huge, 0, 0), 1e-6); });
}

}  // namespace
}  // namespace shapeload
