#pragma once
// The drawing computes in double precision and stores single-precision values. These helpers are
// the only way a computed value reaches a stored one: a value that single precision cannot hold,
// or a calculation without a numeric result, raises run-time error 6 (Overflow) or 11 (Division
// by zero), so no infinity and no "nan" ever reaches a shape file.
#include <cstdint>

namespace shapegen {

// The value rounded to the nearest single-precision value. Raises Overflow when the value is not
// finite or lies beyond the single-precision range. A negative zero is stored as zero.
float to_single(double value);

// dividend / divisor; a zero divisor raises DivisionByZero (Overflow for 0 / 0), a result beyond
// the double range raises Overflow.
double divide(double dividend, double divisor);

// a + b for the 16-bit counters of the contour table; a result beyond 16 bits raises Overflow.
std::int16_t add_int16(std::int16_t a, int b);

}  // namespace shapegen
