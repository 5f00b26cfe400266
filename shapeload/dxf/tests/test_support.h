/*
 * Shared assertions and builders for the DXF tests: one checks that an action throws a dxf_error
 * with a given number, one compares X, Y and Z against expected values within a tolerance, and two
 * wrap new points and vectors in a shared_ptr.
 */
#pragma once
// Small helpers shared by the DXF tests.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "shapeload/dxf/dxf_error.h"
#include "shapeload/dxf/geom_point.h"
#include "shapeload/dxf/geom_vector.h"

namespace shapeload::testing {

// Expects `action` to raise a dxf_error with the given number.
inline void expect_dxf_error(platform::run_time_error number, const std::function<void()>& action) {
  try {
    action();
    // Reached only when the action returns normally; exception types other than dxf_error are not
    // caught here.
    ADD_FAILURE() << "no error raised, expected error " << static_cast<int>(number);
  } catch (const dxf_error& error) {
    EXPECT_EQ(error.number(), number) << error.what();
  }
}

template <class xyz_type>
void expect_xyz(const xyz_type& actual, double x, double y, double z, double tolerance = 1e-12) {
  EXPECT_NEAR(actual.X(), x, tolerance);
  EXPECT_NEAR(actual.Y(), y, tolerance);
  EXPECT_NEAR(actual.Z(), z, tolerance);
}

inline std::shared_ptr<GeomPoint> Point(double x, double y, double z = 0) {
  return std::make_shared<GeomPoint>(x, y, z);
}
inline std::shared_ptr<GeomVector> vector_of(double x, double y, double z) {
  return std::make_shared<GeomVector>(x, y, z);
}

}  // namespace shapeload::testing
