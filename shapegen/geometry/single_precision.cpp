/*
 * Checked conversions and arithmetic that turn out-of-range or non-numeric results into run-time
 * errors instead of storing them.
 */
#include "shapegen/geometry/single_precision.h"

#include <cmath>
#include <limits>

#include "platform/system/run_time_errors.h"

namespace shapegen {
namespace {

// Half a unit in the last place above the largest single: anything at or beyond it rounds to
// infinity.
constexpr double single_overflow_bound = 0x1.ffffffp+127;

}  // namespace

float to_single(double value) {
  if (!std::isfinite(value) || std::fabs(value) >= single_overflow_bound)
    throw platform::run_time_exception(platform::run_time_error::overflow);
  const float single = static_cast<float>(value);
  // -0.0f compares equal to 0.0f, so a negative zero is replaced by positive zero.
  return single == 0.0f ? 0.0f : single;
}

double divide(double dividend, double divisor) {
  if (divisor == 0.0) {
    // NaN / 0 also raises Overflow; any other dividend over zero raises DivisionByZero.
    if (dividend == 0.0 || std::isnan(dividend)) throw platform::run_time_exception(platform::run_time_error::overflow);
    throw platform::run_time_exception(platform::run_time_error::division_by_zero);
  }
  const double quotient = dividend / divisor;
  // e.g. 1e308 / 1e-10 is infinite and raises Overflow.
  if (!std::isfinite(quotient)) throw platform::run_time_exception(platform::run_time_error::overflow);
  return quotient;
}

std::int16_t add_int16(std::int16_t a, int b) {
  // The sum is formed wider than 16 bits, so 32767 + 1 gives 32768 and raises Overflow instead of
  // wrapping.
  const long sum = static_cast<long>(a) + b;
  if (sum > std::numeric_limits<std::int16_t>::max() || sum < std::numeric_limits<std::int16_t>::min())
    throw platform::run_time_exception(platform::run_time_error::overflow);
  return static_cast<std::int16_t>(sum);
}

}  // namespace shapegen
