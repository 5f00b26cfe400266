#pragma once
// Small helpers shared by the DXF tests.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "shapeload/dxf/dxf_error.h"
#include "shapeload/dxf/geom_point.h"
#include "shapeload/dxf/geom_vector.h"

namespace shapeload::testing {

// Expects `action` to raise a DxfError with the given number.
inline void ExpectDxfError(platform::run_time_error number, const std::function<void()>& action) {
  try {
    action();
    ADD_FAILURE() << "no error raised, expected error " << static_cast<int>(number);
  } catch (const DxfError& error) {
    EXPECT_EQ(error.number(), number) << error.what();
  }
}

template <class Xyz>
void ExpectXyz(const Xyz& actual, double x, double y, double z, double tolerance = 1e-12) {
  EXPECT_NEAR(actual.X(), x, tolerance);
  EXPECT_NEAR(actual.Y(), y, tolerance);
  EXPECT_NEAR(actual.Z(), z, tolerance);
}

inline std::shared_ptr<GeomPoint> Point(double x, double y, double z = 0) {
  return std::make_shared<GeomPoint>(x, y, z);
}
inline std::shared_ptr<GeomVector> Vector(double x, double y, double z) {
  return std::make_shared<GeomVector>(x, y, z);
}

}  // namespace shapeload::testing
