// The conversions between the value types of rules, case by case.
#include <gtest/gtest.h>

#include <climits>
#include <limits>

#include "export/rules/notation/values.h"

namespace qmesprit::rules {
namespace {

using platform::_com_error;
using platform::VT_BOOL;
using platform::VT_BSTR;
using platform::VT_EMPTY;
using platform::VT_INT;
using platform::VT_R8;

// Numbers are true unless zero and empty is false; text is read as True or false or as a number,
// so "-1" is true and "0" false, while other text such as "yes" throws _com_error.
TEST(Conversion, VariantToTruth) {
  struct test_case {
    variant value;
    bool expected;
  };
  // clang-format off
  const test_case cases[] = {
      {variant(true), true},       {variant(false), false},      {variant(), false},
      {variant(short(3)), true},   {variant(0.0), false},        {variant(0.25), true},
      {variant(L"True"), true},    {variant(L"false"), false},   {variant(L"-1"), true},
      {variant(L"0"), false},
  };
  // clang-format on
  for (const test_case& c : cases)
    EXPECT_EQ(convert<bool>(c.value), c.expected) << platform::vartype_name(c.value.vt());
  EXPECT_THROW(convert<bool>(variant(L"yes")), _com_error);
}

TEST(Conversion, VariantToIntegerRoundsHalvesToEven) {
  struct test_case {
    variant value;
    int expected;
  };
  // clang-format off
  const test_case cases[] = {
      {variant(0.5), 0},          {variant(1.5), 2},   {variant(2.5), 2},    {variant(-0.5), 0},
      {variant(-1.5), -2},        {variant(2.6), 3},   {variant(), 0},       {variant(true), -1},
      {variant(L"12"), 12},       {variant(L"2.5"), 2}, {variant(short(-7)), -7},
      {variant::of_i4(5, VT_INT), 5},
  };
  // clang-format on
  for (const test_case& c : cases) EXPECT_EQ(convert<int>(c.value), c.expected);
  // Text that is not wholly a number, empty text, a real outside the int range such as 3e10, and
  // NaN all throw rather than giving a value.
  for (const variant& bad :
       {variant(L"1x"), variant(L""), variant(3e10), variant(std::numeric_limits<double>::quiet_NaN())})
    EXPECT_THROW(convert<int>(bad), _com_error);
}

// Empty becomes 0.0 as a real and empty text as text; booleans become "-1" and "0" as text,
// matching the truth rule above.
TEST(Conversion, VariantToRealSingleAndText) {
  EXPECT_EQ(convert<double>(variant()), 0.0);
  EXPECT_EQ(convert<double>(variant(L"2.5")), 2.5);  // "." whatever the locale
  EXPECT_EQ(convert<double>(variant(7)), 7.0);
  // A real narrowed to float equals the float literal of the same number.
  EXPECT_EQ(convert<float>(variant(0.1)), 0.1f);
  EXPECT_THROW(convert<double>(variant(L"abc")), _com_error);

  EXPECT_EQ(convert<text_t>(variant()), L"");
  EXPECT_EQ(convert<text_t>(variant(12)), L"12");
  EXPECT_EQ(convert<text_t>(variant(true)), L"-1");
  EXPECT_EQ(convert<text_t>(variant(false)), L"0");
  EXPECT_EQ(convert<text_t>(variant(2.5)), L"2.5");
  EXPECT_EQ(convert<text_t>(variant(1.0 / 3.0)), L"0.333333333333333");  // 15 significant digits
}

// A plain computed real, unlike a variant, truncates toward zero: 2.9 gives 2, -2.9 gives -2,
// 2147483647.9 still gives INT_MAX, and every value that does not fit, infinity and NaN included,
// gives INT_MIN without throwing.
TEST(Conversion, ComputedRealsTruncateTowardZero) {
  struct test_case {
    double value;
    int expected;
  };
  const test_case cases[] = {
      {2.9, 2},
      {-2.9, -2},
      {2147483647.9, INT_MAX},
      {-2147483648.9, INT_MIN},
      {2147483648.0, INT_MIN},  // outside the range
      {-1e300, INT_MIN},
      {std::numeric_limits<double>::infinity(), INT_MIN},
      {std::numeric_limits<double>::quiet_NaN(), INT_MIN},
  };
  for (const test_case& c : cases) EXPECT_EQ(convert<int>(c.value), c.expected) << c.value;
  // A float truncates the same way.
  EXPECT_EQ(convert<int>(2.5f), 2);
}

// The variant type follows the C++ type: int becomes VT_INT, empty text stays VT_BSTR rather than
// VT_EMPTY, and an empty variant stays empty.
TEST(Conversion, ValuesBecomeVariantsOfTheirType) {
  struct test_case {
    variant value;
    platform::VARTYPE type;
    variant expected;
  };
  // clang-format off
  const test_case cases[] = {
      {convert<variant>(true), VT_BOOL, variant(true)},
      {convert<variant>(42), VT_INT, variant::of_i4(42, VT_INT)},
      {convert<variant>(2.5), VT_R8, variant(2.5)},
      {convert<variant>(text_t(L"abc")), VT_BSTR, variant(L"abc")},
      {convert<variant>(text_t()), VT_BSTR, variant(L"")},
      {convert<variant>(variant()), VT_EMPTY, variant()},
  };
  // clang-format on
  for (const test_case& c : cases) {
    EXPECT_EQ(c.value.vt(), c.type);
    EXPECT_TRUE(c.value == c.expected);
  }
  // true is held as -1, the integer the truth and text conversions above also use.
  EXPECT_EQ(convert<variant>(true).integer(), -1);
}

}  // namespace
}  // namespace qmesprit::rules
