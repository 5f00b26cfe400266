// Numbers as the shape files write them, in DXF's and .geo's pattern, and angles in degrees.
#include "shapegen/program/shape_numbers.h"

#include <gtest/gtest.h>

namespace shapegen {
namespace {

struct number_case {
  float value;
  const char* dxf;
  const char* geo;
};

const number_case number_cases[] = {
    {12.5f, "12.500000", "12.500000"},
    {0.5f, ".500000", "0.500000"},
    {-0.25f, "-.250000", "-0.250000"},
    {-12.25f, "-12.250000", "-12.250000"},
    {0.0f, ".000000", "0.000000"},
    {-0.0f, ".000000", "0.000000"},
    {-40.0f, "-40.000000", "-40.000000"},
    // Seven significant digits of the Single, then six decimals: no binary noise in the last places.
    {0.1f, ".100000", "0.100000"},
    {12.345678f, "12.345680", "12.345680"},
    {123456.7f, "123456.700000", "123456.700000"},
    {1.2345678e7f, "12345680.000000", "12345680.000000"},
    // Half a unit of the sixth decimal rounds away from zero; a carry runs through every digit.
    {0.1234565f, ".123457", "0.123457"},
    {-0.1234565f, "-.123457", "-0.123457"},
    {0.9999999f, "1.000000", "1.000000"},
    {-9.9999999e-1f, "-1.000000", "-1.000000"},
    // A value that rounds to zero has no sign.
    {-0.0000004f, ".000000", "0.000000"},
    {0.0000005f, ".000001", "0.000001"},
    {3.4e38f, "340000000000000000000000000000000000000.000000", "340000000000000000000000000000000000000.000000"},
};

TEST(ShapeNumbers, DxfAndGeoPatterns) {
  for (const auto& c : number_cases) {
    EXPECT_EQ(FormatDxfNumber(c.value), c.dxf) << c.value;
    EXPECT_EQ(FormatGeoNumber(c.value), c.geo) << c.value;
  }
}

TEST(ShapeNumbers, RadiansToDegreesInSinglePrecision) {
  EXPECT_EQ(FormatDxfNumber(RadToDeg(static_cast<float>(3.14159265358979 / 2))), "90.000000");
  EXPECT_EQ(FormatDxfNumber(RadToDeg(static_cast<float>(3.14159265358979))), "180.000000");
  EXPECT_EQ(RadToDeg(-1.0f), static_cast<float>(-180.0 / 3.14159265358979));
}

}  // namespace
}  // namespace shapegen
