#pragma once
// Numbers of the shape files. A single-precision value is taken as automation writes a Single
// (seven significant digits) and rounded half away from zero to six decimals; "." is always the
// decimal point, and a value that rounds to zero never carries a minus sign.
#include <cstdint>
#include <string>

namespace shapegen {

// "###.000000": no digit before the point below 1 (0.5 gives ".500000", 0 gives ".000000").
std::string FormatDxfNumber(float v);
// "###0.000000": at least one digit before the point (0.5 gives "0.500000").
std::string FormatGeoNumber(float v);
// a × 180 / 3.14159265358979 in double precision, rounded to single precision.
float RadToDeg(float a);

}  // namespace shapegen
