// The DXF module's functions: angles, distances, and numbers read from texts.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "shapeload/dxf/functions.h"
#include "shapeload/dxf/tests/test_support.h"

namespace shapeload {
namespace {

using namespace Functions;
using testing::expect_dxf_error;

// DegreesToRadians(180) lands exactly on Pi, and SinDegrees(1e308) raises overflow instead of
// returning a value.
TEST(Functions, PiAndDegrees) {
  EXPECT_DOUBLE_EQ(Pi(), 3.14159265358979323846);
  EXPECT_DOUBLE_EQ(DegreesToRadians(180), Pi());
  EXPECT_DOUBLE_EQ(SinDegrees(30), 0.5);
  EXPECT_DOUBLE_EQ(CosDegrees(60), 0.5);
  // Angles run through radians: cos 90° is a rounding residue, not 0.
  EXPECT_NE(CosDegrees(90), 0.0);
  EXPECT_NEAR(CosDegrees(90), 0.0, 1e-16);
  expect_dxf_error(platform::run_time_error::overflow, [] { SinDegrees(1e308); });
}

// DirectionAngle takes dy before dx and answers in degrees from -180 to 180; DirectionAngle360
// moves negative results up by 360, so -135 becomes 225. A component under the zero threshold
// counts as 0, and the zero vector gives -90, that is 270.
TEST(Functions, DirectionAngle) {
  struct test_case {
    double dy, dx;
    double angle, angle360;
    // clang-format off
  } cases[] = {
      {0, 0, -90, 270},  // the zero vector
      {1, 0, 90, 90},
      {-1, 0, -90, 270},
      {0, 1, 0, 0},
      {0, -1, 180, 180},
      {1, 1, 45, 45},
      {1, -1, 135, 135},
      {-1, -1, -135, 225},
      {-1, 1, -45, 315},
      {0.5e-8, 2, 0, 0},       // below the threshold counts as the axis
      {1, 0.5e-8, 90, 90},
  };
  // clang-format on
  for (const auto& c : cases) {
    EXPECT_NEAR(DirectionAngle(c.dy, c.dx), c.angle, 1e-12) << c.dy << "," << c.dx;
    EXPECT_NEAR(DirectionAngle360(c.dy, c.dx), c.angle360, 1e-12) << c.dy << "," << c.dx;
  }
  // A huge dy over a small dx that is still above the threshold raises overflow.
  expect_dxf_error(platform::run_time_error::overflow, [] { DirectionAngle(1e305, 2e-8); });
}

// Offsets (3, 4, 0) give 5; points 2e300 apart on X raise overflow.
TEST(Functions, GeomPointDistance) {
  EXPECT_DOUBLE_EQ(GeomPointDistance(GeomPoint(1, 2, 3), GeomPoint(4, 6, 3)), 5);
  EXPECT_DOUBLE_EQ(GeomPointDistance(GeomPoint(0, 0, 0), GeomPoint(0, 0, -2)), 2);
  expect_dxf_error(platform::run_time_error::overflow,
                   [] { GeomPointDistance(GeomPoint(-1e300, 0, 0), GeomPoint(1e300, 0, 0)); });
}

// val reads a leading number as the cases show: blanks, tabs and newlines between digits are
// skipped, a comma or second point ends it, D works as E, an unfinished exponent is dropped, and
// text that starts with no number gives 0.
TEST(Functions, ValReadsTheLeadingNumber) {
  struct test_case {
    const char* text;
    double value;
    // clang-format off
  } cases[] = {
      {"12.5", 12.5},      {".500000", 0.5},  {"-.250000", -0.25}, {"  -40.000000 ", -40},
      {"12,5", 12},        // a decimal comma ends the number
      {"1 2 3", 123},      // blanks inside are skipped
      {"- 5", -5},         {"+7", 7},          {"1e3", 1000},       {"2.5E-1", 0.25},
      {"1e", 1},           {"1e+", 1},        {"5.", 5},           {"1.2.3", 1.2},
      {"abc", 0},          {"", 0},            {"-", 0},            {".", 0},
      {"--1", 0},          {"21 A", 21},       {"0x10", 0},         {"1e-400", 0},
      {"\t3\n4", 34},
      {"1.5D2", 150},      {"2d-1", 0.2},     // D marks an exponent as E does
  };
  // clang-format on
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(val(c.text), c.value) << '"' << c.text << '"';
  // An underflowing negative gives -0, keeping its sign.
  EXPECT_TRUE(std::signbit(val("-1e-400")));
  expect_dxf_error(platform::run_time_error::overflow, [] { val("1e400"); });
  // A 401-digit negative overflows just as 1e400 does.
  expect_dxf_error(platform::run_time_error::overflow, [] { val("-9" + std::string(400, '9')); });
}

// real_value agrees with val whenever the text starts with a number, even with blanks after the
// sign, and gives nullopt otherwise, including nan and infinity spellings.
TEST(Functions, RealValueWantsATextThatBeginsWithANumber) {
  for (const char* text : {"12.5", "12,5", " - 5", "1e3", "0", "-.25x"})
    EXPECT_EQ(real_value(text), val(text)) << '"' << text << '"';
  for (const char* text : {"nan", "NAN", "-nan", "inf", "-inf", "Infinity", "abc", "", " ", "-", ".", "--1"})
    EXPECT_EQ(real_value(text), std::nullopt) << '"' << text << '"';
  expect_dxf_error(platform::run_time_error::overflow, [] { real_value("1e309"); });
}

// numeric_value accepts only a text that is a number as a whole, blanks around it allowed; 1 0 is
// refused although val reads it as 10.
TEST(Functions, NumericValueWantsTheWholeText) {
  struct test_case {
    const char* text;
    std::optional<double> value;
    // clang-format off
  } cases[] = {
      {"1", 1},     {" 1 ", 1},   {"1.0", 1},   {"-.5", -0.5},  {"2e0", 2},
      {"yes", std::nullopt},      {"1x", std::nullopt},         {"", std::nullopt},
      {"1 0", std::nullopt},      {".", std::nullopt},
  };
  // clang-format on
  for (const auto& c : cases) EXPECT_EQ(numeric_value(c.text), c.value) << '"' << c.text << '"';
  expect_dxf_error(platform::run_time_error::overflow, [] { numeric_value("1e400"); });
}

// long_value needs a whole-text number as numeric_value does and rounds halves to the even
// integer: 2.5 gives 2, 3.5 gives 4. The text 1e is refused here though val reads it as 1.
TEST(Functions, LongValueOfNumericTexts) {
  struct test_case {
    const char* text;
    std::optional<std::int32_t> value;
    // clang-format off
  } cases[] = {
      {"0", 0},     {"62", 62},           {"-2", -2},   {"+5", 5},
      {"1.5", 2},   {"2.5", 2},           {"-2.5", -2}, {"3.5", 4},  // halves to the even number
      {"1e1", 10},  {"2147483647", 2147483647},         {"-2147483648", std::numeric_limits<std::int32_t>::min()},
      {"", std::nullopt},      {"abc", std::nullopt},   {"1 0", std::nullopt}, {"10a", std::nullopt},
      {"1e", std::nullopt},    {".", std::nullopt},     {"-", std::nullopt},   {"0\n1", std::nullopt},
  };
  // clang-format on
  for (const auto& c : cases) EXPECT_EQ(long_value(c.text), c.value) << '"' << c.text << '"';
  // Values outside the 32-bit range raise overflow rather than giving nullopt; 2147483648 is one
  // past the maximum.
  for (const char* text : {"2147483648", "-2147483649", "1e10", "1e400"})
    expect_dxf_error(platform::run_time_error::overflow, [&] { long_value(text); });
}

}  // namespace
}  // namespace shapeload
