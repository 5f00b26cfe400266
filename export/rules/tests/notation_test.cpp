// The typing and evaluation of rule expressions: which type an operation works in, the order in
// which operands are evaluated, short-circuit logic, choices, strict variant equality, texts and
// the arithmetic corner cases.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <type_traits>

#include "export/rules/exceptions.h"
#include "export/rules/tests/rule_test_support.h"

namespace qmesprit::rules {
namespace {

using platform::_com_error;
using testing::rule_test;

// Reads the operation_type that an expression type declares, with const and references stripped.
template <class expression_type>
using operation_of = typename std::remove_cvref_t<expression_type>::operation_type;

// The operation type is fixed when the rule is written.
static_assert(std::is_same_v<operation_of<decltype(col("X") > 0)>, int>);
// A real constant makes the comparison real. A text literal against a column or text() compares
// variants with ==, but ordering with text() works on text_t.
static_assert(std::is_same_v<operation_of<decltype(col("X") > 0.0)>, double>);
static_assert(std::is_same_v<operation_of<decltype(0.1 * col("X"))>, double>);
static_assert(std::is_same_v<operation_of<decltype(col("X") == "R")>, variant>);
static_assert(std::is_same_v<operation_of<decltype(text(col("X")) == "R")>, variant>);
static_assert(std::is_same_v<operation_of<decltype(text(col("X")) >= "0")>, text_t>);
// Concatenation starting from text() works on text_t.
static_assert(std::is_same_v<operation_of<decltype(text(col("X")) + col("Y"))>, text_t>);
// A typed left operand decides the type against a field reference: int_ gives int, real gives
// double.
static_assert(std::is_same_v<operation_of<decltype(int_(col("Pos")) < self["CuttingPos"])>, int>);
static_assert(std::is_same_v<operation_of<decltype(real(self["A"]) + self["B"])>, double>);
// single() on the right makes an untyped column compare as a float.
static_assert(std::is_same_v<operation_of<decltype(col("A") >= single(col("B")))>, float>);
static_assert(std::is_same_v<operation_of<decltype(self["A"] != col("B"))>, variant>);
// fabs of a column minus an integer constant works on int.
static_assert(std::is_same_v<operation_of<decltype(fabs(col("X")) - 90)>, int>);
static_assert(std::is_same_v<operation_of<decltype(mode == 2)>, int>);
// A choice takes its else-branch's type, or its then-branch's when the else-branch is a variant.
static_assert(std::is_same_v<value_of<decltype(if_(has("A"), 0.0, fabs(col("X")) - 90))>, int>);
// A field reference as then-branch with a rejection as else-branch gives an int rule.
static_assert(
    std::is_same_v<value_of<decltype(if_(has("A"), self["X"], reject(localized("err_cutter_not_found"))))>, int>);
// A plain 1 against empty makes the choice int. vconst(1) keeps it a variant.
static_assert(std::is_same_v<value_of<decltype(if_(has("A"), 1, empty))>, int>);
static_assert(std::is_same_v<value_of<decltype(if_(has("A"), vconst(1), empty))>, variant>);
// A real then-branch turns a column else-branch into double. Two columns stay a variant, and two
// text literals give text_t.
static_assert(std::is_same_v<value_of<decltype(if_(has("A"), real(col("X")), col("Y")))>, double>);
static_assert(std::is_same_v<value_of<decltype(if_(has("A"), col("X"), col("Y")))>, variant>);
static_assert(std::is_same_v<value_of<decltype(if_(has("A"), "inch", "metric"))>, text_t>);

using NotationTest = rule_test;

TEST_F(NotationTest, AConstantDecidesTheComparison) {
  struct test_case {
    double column;
    bool with_integer;  // X > 0
    bool with_real;     // X > 0.0
  };
  // Against the integer 0 the column becomes an integer, so 0.4 and 0.5 become 0 and fail, while
  // 0.6 passes. Against 0.0 every positive value passes.
  const test_case cases[] = {
      {0.4, false, true}, {0.5, false, true}, {0.6, true, true}, {1.5, true, true}, {-0.4, false, false}};
  for (const test_case& c : cases) {
    const memory_record record{{L"X", c.column}};
    EXPECT_EQ(evaluate(col("X") > 0, record), c.with_integer) << c.column;
    EXPECT_EQ(evaluate(col("X") > 0.0, record), c.with_real) << c.column;
  }
  const memory_record null_column{{L"X", variant::null()}};
  // NULL is neither greater than 0.0 nor equal to "abc".
  EXPECT_FALSE(evaluate(col("X") > 0.0, null_column));
  EXPECT_FALSE(evaluate(col("X") == "abc", null_column));
}

TEST_F(NotationTest, TextsAgainstNumbersFailAndAgainstTextsCompareExactly) {
  const memory_record record{{L"X", L"abc"}};
  try {
    evaluate(col("X") > 1, record);
    ADD_FAILURE() << "no conversion error";
  } catch (const _com_error& error) {
    // Ordering a text against an integer fails with DISP_E_TYPEMISMATCH, while equality with a
    // text literal matches case exactly.
    EXPECT_EQ(error.Error(), platform::DISP_E_TYPEMISMATCH);
  }
  EXPECT_TRUE(evaluate(col("X") == "abc", record));
  EXPECT_FALSE(evaluate(col("X") == "ABC", record));
  EXPECT_TRUE(evaluate(col("X") != L"ABC", record));
}

TEST_F(NotationTest, VariantEqualityIsStrict) {
  // clang-format off
  const memory_record record{{L"I4", variant::of_i4(20)}, {L"Int", variant::of_i4(20, platform::VT_INT)},
                             {L"R8", 3.0},                {L"Three", variant::of_i4(3)},
                             {L"Empty", variant()},       {L"Text", L"20"},
                             {L"I2", short(20)},          {L"Bytes", variant(std::vector<std::uint8_t>{1})}};
  // clang-format on
  EXPECT_FALSE(evaluate(col("I4") == col("Int"), record));
  EXPECT_FALSE(evaluate(col("I2") == col("I4"), record));
  EXPECT_FALSE(evaluate(col("R8") == col("Three"), record));
  EXPECT_FALSE(evaluate(col("Empty") == col("Text"), record));
  EXPECT_TRUE(evaluate(col("Empty") == col("Empty"), record));
  EXPECT_TRUE(evaluate(col("I4") != col("Int"), record));
  EXPECT_TRUE(evaluate(col("Text") == "20", record));
  // A byte array cannot be compared, not even with itself.
  EXPECT_THROW(evaluate(col("Bytes") == col("Bytes"), record), _com_error);
}

TEST_F(NotationTest, TheRightOperandIsEvaluatedFirst) {
  // A missing left column and a bad right one: the right one's failure is the one raised.
  const memory_record record{{L"Bad", L"x"}};
  try {
    evaluate(int_(col("Missing")) < int_(col("Bad")), record);
    ADD_FAILURE() << "no failure";
  } catch (const _com_error& error) {
    EXPECT_EQ(error.Error(), platform::DISP_E_TYPEMISMATCH);
  }
  // Assignments show the order: the right one runs first, the left one's value stays.
  EXPECT_EQ(evaluate(int_(assign(scratch1, 1)) - int_(assign(scratch1, 2))), -1);
  EXPECT_EQ(definitions().scratch1().to_int(), 1);
}

TEST_F(NotationTest, LogicSkipsWhatCannotChangeTheResult) {
  build([](export_definitions& d) {
    table_builder b(d, d.component_fields);
    // Name gets a value only when Never is present, so here it is never ready.
    b.field("Name", when(has("Never")), 3);
  });
  const memory_record record{{L"Flag", true}};
  // && stops at the unready field before reading Name, and has stops before the missing column is
  // read.
  const auto name_is_3 = ready(component["Name"]) && component["Name"] == 3;
  EXPECT_FALSE(evaluate(name_is_3, record));  // Name is not read: it is not ready
  EXPECT_FALSE(evaluate(has("Missing") && bool_(col("Missing")), record));
  EXPECT_TRUE(evaluate(bool_(col("Flag")) || bool_(col("Missing")), record));
  // || stops only after a true left side. A missing column on the left fails before Flag is
  // reached.
  EXPECT_THROW(evaluate(bool_(col("Missing")) || bool_(col("Flag")), record), _com_error);
  EXPECT_TRUE(evaluate(!has("Missing"), record));
}

TEST_F(NotationTest, AChoiceEvaluatesOnlyItsBranchAndConvertsItsValue) {
  build([](export_definitions& d) {
    table_builder b(d, d.component_fields);
    // Half holds 2.5 whatever the record, once the component table is prepared on an empty record.
    b.field("Half", 2.5);
  });
  definitions().component_fields.prepare(memory_record{});
  const memory_record record{{L"X", -135.7}, {L"Yes", true}, {L"No", false}};

  // then a field holding 2.5, else a rejection: an integer rule, 2.5 rounds to 2
  const auto guarded = if_(ready(component["Half"]), component["Half"], reject(localized("err_cutter_not_found")));
  EXPECT_EQ(evaluate(guarded, record), 2);
  // then a real constant, else an integer subtraction: the constant is truncated
  EXPECT_EQ(evaluate(if_(bool_(col("Yes")), 0.9, fabs(col("X")) - 90), record), 0);
  EXPECT_EQ(evaluate(if_(bool_(col("No")), 0.9, fabs(col("X")) - 90), record), 45);
  // the branch not chosen is not evaluated
  EXPECT_EQ(evaluate(if_(bool_(col("Yes")), 1, int_(col("Missing"))), record), 1);
  EXPECT_THROW(evaluate(if_(bool_(col("No")), 1, int_(col("Missing"))), record), _com_error);
  // then a real, else a column: the column becomes a real
  EXPECT_EQ(evaluate(if_(bool_(col("No")), real(col("X")), col("Yes")), record), -1.0);
  // both columns: the variant passes unchanged
  EXPECT_EQ(evaluate(if_(bool_(col("No")), col("X"), col("Yes")), record).vt(), platform::VT_BOOL);
}

TEST_F(NotationTest, AnIntegerChoiceEndingInAWarningGivesZero) {
  const memory_record record{{L"A", 35.0}};
  // The else-branch's warning logs the text and gives the integer rule 0, and 35.0 prints as 35.
  const auto shape = if_(col("A") == 90.0, 1, warn(format(localized("err_orientation"), col("A"))));
  EXPECT_EQ(evaluate(shape, record), 0);
  ASSERT_EQ(logs_.warnings().size(), 1u);
  EXPECT_EQ(logs_.warnings()[0], L"Unknown tool orientation '35'.");
}

TEST_F(NotationTest, TextOrderAndConcatenation) {
  struct test_case {
    variant a;
    bool at_least_b;
  };
  const test_case cases[] = {
      {variant(L"b"), true}, {variant(L"B"), true}, {variant(L"A"), false}, {variant(L""), false}, {variant(), false}};
  // "A", the empty text and an empty value come before "B".
  for (const test_case& c : cases) EXPECT_EQ(evaluate(text(col("A")) >= "B", memory_record{{L"A", c.a}}), c.at_least_b);
  // "10" and "5a" sort between "0" and "8"; "9" and "80" do not
  for (const wchar_t* passes : {L"10", L"5a", L"8", L"0"})
    EXPECT_TRUE(evaluate(text(col("C")) >= "0" && text(col("C")) <= "8", memory_record{{L"C", passes}})) << passes;
  for (const wchar_t* fails : {L"9", L"80", L""})
    EXPECT_FALSE(evaluate(text(col("C")) >= "0" && text(col("C")) <= "8", memory_record{{L"C", fails}})) << fails;

  // Concatenation adds nothing for NULL, prints 2.5 as "2.5" and the I4 1234 as its digits.
  const memory_record record{{L"Null", variant::null()}, {L"Real", 2.5}, {L"Nr", variant::of_i4(1234)}};
  EXPECT_EQ(evaluate(L"x" + col("Null"), record), L"x");
  EXPECT_EQ(evaluate(L"x" + col("Real"), record), L"x2.5");
  EXPECT_EQ(evaluate(text(col("Null")) + " #" + col("Nr"), record), L" #1234");
}

TEST_F(NotationTest, IntegerArithmeticWrapsAndDivisionByZeroFails) {
  const memory_record record{
      {L"Max", variant::of_i4(INT_MAX)}, {L"Min", variant::of_i4(INT_MIN)}, {L"Zero", variant::of_i4(0)}};
  // Integer arithmetic wraps at 32 bits: INT_MAX + 1 is INT_MIN, INT_MAX * 2 is -2 and INT_MIN /
  // -1 is INT_MIN.
  EXPECT_EQ(evaluate(int_(col("Max")) + 1, record), INT_MIN);
  EXPECT_EQ(evaluate(int_(col("Min")) - 1, record), INT_MAX);
  EXPECT_EQ(evaluate(int_(col("Max")) * 2, record), -2);
  EXPECT_EQ(evaluate(int_(col("Min")) / -1, record), INT_MIN);
  EXPECT_EQ(evaluate(int_(col("Max")) / 2, record), INT_MAX / 2);
  try {
    // Only integer division by zero raises DISP_E_DIVBYZERO.
    evaluate(int_(col("Max")) / int_(col("Zero")), record);
    ADD_FAILURE() << "no failure";
  } catch (const _com_error& error) {
    EXPECT_EQ(error.Error(), platform::DISP_E_DIVBYZERO);
  }
}

TEST_F(NotationTest, RealArithmeticNeverFails) {
  const memory_record record{{L"One", 1.0}, {L"Zero", 0.0}};
  // Real division follows IEEE rules: 1 / 0 is infinite and 0 / 0 is NaN.
  EXPECT_TRUE(std::isinf(evaluate(col("One") / real(col("Zero")), record)));
  const double undefined = evaluate(col("Zero") / real(col("Zero")), record);
  EXPECT_TRUE(std::isnan(undefined));
  const memory_record nan_record{{L"N", undefined}};
  // NaN is neither equal to nor below 0.0, yet != holds.
  EXPECT_FALSE(evaluate(col("N") == 0.0, nan_record));
  EXPECT_FALSE(evaluate(col("N") < 0.0, nan_record));
  EXPECT_TRUE(evaluate(col("N") != 0.0, nan_record));
  EXPECT_EQ(evaluate(-real(col("One")), record), -1.0);
}

TEST_F(NotationTest, ARuleResultBecomesTheFieldsVariant) {
  const memory_record record{{L"I2", short(7)}, {L"X", 2.0}};
  // The scope holds the definitions and no field table.
  const rule_scope scope{&definitions(), nullptr};
  struct test_case {
    record_function rule;
    variant expected;
  };
  // make_rule turns a typed rule into a record_function returning a variant. A comparison gives
  // VT_BOOL, an int gives VT_INT, a real gives a double and text gives a text variant. A plain
  // column keeps its VT_I2, and empty stays empty.
  const test_case cases[] = {
      {make_rule(col("X") > 1.0, scope), variant(true)},
      {make_rule(int_(col("X")) + 1, scope), variant::of_i4(3, platform::VT_INT)},
      {make_rule(col("X") * 1.5, scope), variant(3.0)},
      {make_rule(text(col("I2")) + "mm", scope), variant(L"7mm")},
      {make_rule(col("I2"), scope), variant(short(7))},
      {make_rule(empty, scope), variant()},
  };
  for (const test_case& c : cases) {
    const variant value = c.rule(record);
    EXPECT_EQ(value.vt(), c.expected.vt());
    EXPECT_TRUE(value == c.expected);
  }
}

}  // namespace
}  // namespace qmesprit::rules
