#pragma once
// Floating-point steps that fail instead of yielding an infinity or a NaN. The geometry classes
// pass every computed value through Finite (or divide with Divide), at each point where a
// non-finite value could otherwise be hidden by a later step (atan of infinity, x / infinity,
// a comparison with NaN) or be stored.
#include <cmath>

#include "shapeload/dxf/dxf_error.h"

namespace shapeload {

inline double finite(double value) {
  if (std::isfinite(value)) return value;
  throw dxf_error(std::isnan(value) ? platform::run_time_error::invalid_procedure_call
                                    : platform::run_time_error::overflow);
}

inline double divide(double dividend, double divisor) {
  if (divisor == 0) throw dxf_error(platform::run_time_error::division_by_zero);
  return finite(dividend / divisor);
}

// Distance between two triples: the square root of the absolute value of the sum of the squared
// differences (second minus first).
inline double xyz_distance(double x1, double y1, double z1, double x2, double y2, double z2) {
  const double dx = finite(x2 - x1), dy = finite(y2 - y1), dz = finite(z2 - z1);
  return std::sqrt(std::fabs(finite(dx * dx + dy * dy + dz * dz)));
}

}  // namespace shapeload
