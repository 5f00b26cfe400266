#pragma once
// The module routines of the shape loader that the DXF and geometry classes share: pi, angles in
// degrees, distances and the reading of numbers from text. The loader's other module routines
// (configuration, files, custom properties) join this namespace where the loader is built.
#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>

#include "platform/text/text.h"
#include "shapeload/dxf/dxf_error.h"
#include "shapeload/dxf/geom_point.h"

namespace shapeload::Functions {

// 4 × arctangent(1).
double Pi();
// Pi × angle / 180.
double DegreesToRadians(double degrees);
double SinDegrees(double degrees);
double CosDegrees(double degrees);

// The direction of the vector (dx, dy) in degrees, from -180 up to 180; components below 1e-8 in
// size count as 0, and the zero vector gives -90.
double DirectionAngle(double dy, double dx);
// DirectionAngle, plus 360 when it is negative: from 0 up to but not including 360.
double DirectionAngle360(double dy, double dx);

// The distance in space between two points.
double GeomPointDistance(const GeomPoint& a, const GeomPoint& b);

// The value as a whole number of the type, rounded to the nearest with halves to the even one;
// Overflow beyond the type's range.
template <class integer_type>
integer_type whole_number(double value) {
  const double rounded = platform::text::round_half_even(value);
  if (!(rounded >= std::numeric_limits<integer_type>::min() && rounded <= std::numeric_limits<integer_type>::max()))
    throw dxf_error(platform::run_time_error::overflow);
  return static_cast<integer_type>(rounded);
}

// The leading decimal number of a text (optional sign, fraction and exponent with the letter E or
// D, "." as the decimal point whatever the locale); blanks, tabs and line feeds anywhere in it are skipped; reading stops
// at the first character that cannot continue the number; a text that does not begin with a number
// reads as 0. A number too large for a double raises Overflow.
double val(std::string_view text);

// A coordinate, radius or angle of a shape: the leading number as Val reads it ("12,5" is 12), or
// none when the text does not begin with a number ("nan", "inf", "abc", ""), so that a damaged file
// can be refused rather than read as a distorted shape. A number too large for a double raises
// Overflow.
std::optional<double> real_value(std::string_view text);

// The value of a numeric text: the whole text, blanks around it aside, one decimal number as Val
// reads it; none when the text is not numeric. A number too large for a double raises Overflow.
std::optional<double> numeric_value(std::string_view text);

// A numeric text (the whole text one decimal number, as Val reads it but without blanks) as a
// 32-bit integer, rounded to the nearest whole number with halves to the even one; none when the
// text is not numeric. A numeric text outside the 32-bit range raises Overflow.
std::optional<std::int32_t> long_value(std::string_view text);

}  // namespace shapeload::Functions
