// Tool-type sets, value sets, the real functions, the insert check, orientation codes and texts cut
// to a length.
#include <gtest/gtest.h>

#include <climits>

#include "export/rules/tests/rule_test_support.h"
#include "export/rules/tool_types.h"

namespace qmesprit::rules {
namespace {

using platform::_com_error;
using testing::rule_test;

// The call operator tests membership. An empty set matches nothing, not even 0, and 31 codes
// exceed the set's capacity, so construction throws length_error.
TEST(ToolTypes, MembershipOfTheTableToolType) {
  const tool_types some{15, 17};
  const tool_types turning{15, 16, 17, 18, 19, 22, 23, 24};
  EXPECT_FALSE(some(16));
  EXPECT_TRUE(some(17));
  EXPECT_TRUE(turning(24));
  EXPECT_FALSE(turning(0));
  EXPECT_FALSE(some(INT_MAX));  // the unused places never match
  EXPECT_FALSE(tool_types{}(0));
  EXPECT_THROW(tool_types({1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16,
                           17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31}),
               std::length_error);
}

using FunctionsTest = rule_test;

// in rounds a stored value to an integer before testing it. 3.5 rounds to 4 and so is not in {2,
// 3}, while 2.5 is. Text "3" converts, null is never in the set, and text "x" throws.
TEST_F(FunctionsTest, ValueSetsRoundTheValueToAnInteger) {
  struct test_case {
    variant value;
    bool in_2_3;
  };
  const test_case cases[] = {
      {variant(2.5), true}, {variant(3.5), false}, {variant(2), true}, {variant::null(), false}, {variant(L"3"), true}};
  for (const test_case& c : cases) EXPECT_EQ(evaluate(in(col("C"), {2, 3}), memory_record{{L"C", c.value}}), c.in_2_3);
  EXPECT_THROW(evaluate(in(col("C"), {2, 3}), memory_record{{L"C", L"x"}}), _com_error);
  // a computed real is truncated instead
  EXPECT_TRUE(evaluate(in(fabs(col("C")), {2}), memory_record{{L"C", -2.9}}));
}

TEST_F(FunctionsTest, RealFunctions) {
  const memory_record record{{L"X", -135.7}, {L"A", 90.0}, {L"T", L"0.5"}};
  EXPECT_EQ(evaluate(fabs(col("X")), record), 135.7);
  EXPECT_EQ(evaluate(fabs(col("X")) - 90, record), 45);
  EXPECT_NEAR(evaluate(sin((col("A") * 3.14159265359) / 180.0), record), 1.0, 1e-12);
  // The approximate pi makes cos(90 degrees) a tiny nonzero value, not 0.
  EXPECT_NEAR(evaluate(cos((col("A") * 3.14159265359) / 180.0), record), -1.0341e-13, 1e-15);
  // The text "0.5" is converted to a real before tan is applied.
  EXPECT_NEAR(evaluate(tan(col("T")), record), 0.5463024898437905, 1e-15);
  EXPECT_THROW(evaluate(fabs(col("Missing")), record), _com_error);
}

TEST_F(FunctionsTest, InsertShapeCheck) {
  struct test_case {
    double a;
    double b;
    bool expected;
    const char* line;
  };
  const test_case cases[] = {
      {10.0, 10.0, true, "InsertShape check 1: -3.41081 < 0.05 * 10"},
      {0.0, 10.0, false, "InsertShape check 1: 3.66025 < 0.05 * 10"},
      {5.0, 10.0, false, "InsertShape check 1: 0.570084 < 0.05 * 10"},
  };
  for (const test_case& c : cases) {
    // Each evaluation logs one debug line with the computed value and the bound 0.05 * B. The
    // check is true only when the value is below the bound, as in the first case: -3.41081 < 0.5.
    EXPECT_EQ(evaluate(insert_shape_check(col("A"), col("B")), memory_record{{L"A", c.a}, {L"B", c.b}}), c.expected);
    EXPECT_EQ(logs_.debug_lines().back(), c.line);
  }
  EXPECT_EQ(logs_.debug_lines().size(), 3u);
  // B is evaluated first
  try {
    // B reads "x" and fails with a type mismatch before the absent column A is ever read.
    evaluate(insert_shape_check(col("Missing"), col("Text")), memory_record{{L"Text", L"x"}});
    ADD_FAILURE() << "no failure";
  } catch (const _com_error& error) {
    EXPECT_EQ(error.Error(), platform::DISP_E_TYPEMISMATCH);
  }
}

// Only the exact letter codes are known, in either case. Surrounding spaces, numbers, null, empty
// text and unknown codes all give 0.
TEST_F(FunctionsTest, OrientationCodes) {
  struct test_case {
    variant value;
    int code;
  };
  const test_case cases[] = {
      {variant(L"1v"), 11}, {variant(L"4H"), 18}, {variant(L"RA"), 24}, {variant(L"a"), 23},
      {variant(L"Z+"), 1},  {variant(L"z-"), 2},  {variant(L"X-"), 3},  {variant(L"X+"), 4},
      {variant(L"Y-"), 7},  {variant(L"Y+"), 6},  {variant(L"1V "), 0}, {variant(L" 1V"), 0},
      {variant(11), 0},     {variant::null(), 0}, {variant(L""), 0},    {variant(L"5"), 0},
  };
  for (const test_case& c : cases)
    EXPECT_EQ(evaluate(orientation_code(col("O")), memory_record{{L"O", c.value}}), c.code);
}

TEST_F(FunctionsTest, LeftOfATextAndOfAVariant) {
  struct test_case {
    variant value;
    variant as_variant;
    const wchar_t* as_text;
  };
  const test_case cases[] = {
      {variant(L"AB"), variant(L"AB"), L"AB"},
      {variant(L"ABCDE"), variant(L"ABC"), L"ABC"},
      {variant::of_i4(12345), variant(L"123"), L"123"},
      {variant::null(), variant(), L""},
      {variant(L""), variant(), L""},
  };
  for (const test_case& c : cases) {
    const memory_record record{{L"C", c.value}};
    // left on a bare column keeps text as text, turns the integer 12345 into text "123", and gives
    // an empty variant for null or empty text. Through text, null becomes "".
    const variant v = evaluate(left(col("C"), 3), record);
    EXPECT_EQ(v.vt(), c.as_variant.vt());
    EXPECT_TRUE(v == c.as_variant);
    EXPECT_EQ(evaluate(left(text(col("C")), 3), record), c.as_text);
  }
  EXPECT_EQ(
      evaluate(left(text(col("N")), 3) + "-" + left(col("M"), 3), memory_record{{L"N", L"Drill"}, {L"M", L"TW2"}}),
      L"Dri-TW2");
}

}  // namespace
}  // namespace qmesprit::rules
