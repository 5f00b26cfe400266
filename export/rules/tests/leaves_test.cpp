// The leaves of rules: column reads with and without a fallback, field references and readiness,
// the variables of the export definitions object, column tests and tagged texts.
#include <gtest/gtest.h>

#include "export/rules/exceptions.h"
#include "export/rules/tests/rule_test_support.h"
#include "platform/text/text.h"

namespace qmesprit::rules {
namespace {

using platform::_com_error;
using testing::rule_test;

using LeavesTest = rule_test;

// Each typed read turns NULL into its type's zero: 0, 0.0, empty text or false. int_ parses the
// text "12" to 12, while "1x" raises a _com_error.
TEST_F(LeavesTest, TypedColumnReads) {
  EXPECT_EQ(evaluate(int_(col("C")), memory_record{{L"C", variant::null()}}), 0);
  EXPECT_EQ(evaluate(int_(col("C")), memory_record{{L"C", L"12"}}), 12);
  EXPECT_THROW(evaluate(int_(col("C")), memory_record{{L"C", L"1x"}}), _com_error);
  EXPECT_EQ(evaluate(real(col("C")), memory_record{{L"C", variant::null()}}), 0.0);
  EXPECT_EQ(evaluate(text(col("C")), memory_record{{L"C", variant::null()}}), L"");
  EXPECT_FALSE(evaluate(bool_(col("C")), memory_record{{L"C", variant::null()}}));
  // a column as stored keeps its type; a NULL reads as empty; an unknown column fails
  EXPECT_EQ(evaluate(col("c"), memory_record{{L"C", short(4)}}).vt(), platform::VT_I2);
  EXPECT_TRUE(evaluate(col("C"), memory_record{{L"C", variant::null()}}).is_empty());
  EXPECT_THROW(evaluate(col("Other"), memory_record{{L"C", 1}}), _com_error);
}

// A column of orientations holds numbers or codes such as "1V": a code is set unless empty.
TEST_F(LeavesTest, TruthOfANumberOrACode) {
  // Each case pairs an orientation value with whether bool_or_text reads it as set. "0", "False",
  // the empty text, NULL and short 0 are unset. "true", "3", "1V" and short 3 are set.
  struct test_case {
    variant value;
    bool expected;
  };
  // clang-format off
  const test_case cases[] = {{variant(L"1V"), true},  {variant(L"3"), true},      {variant(L"0"), false},
                        {variant(L""), false},   {variant(L"False"), false}, {variant(L"true"), true},
                        {variant::null(), false}, {variant(short(0)), false}, {variant(short(3)), true}};
  // clang-format on
  for (const test_case& c : cases)
    EXPECT_EQ(evaluate(bool_or_text(col("O")), memory_record{{L"O", c.value}}), c.expected)
        << platform::text::wide_to_utf8(c.value.is_null() ? L"NULL" : c.value.to_text());
  // the plain truth conversion rejects the code
  EXPECT_THROW(evaluate(bool_(col("O")), memory_record{{L"O", L"1V"}}), _com_error);
  // A byte array is neither a number nor a text, so even bool_or_text fails on it.
  EXPECT_THROW(evaluate(bool_or_text(col("O")), memory_record{{L"O", variant(std::vector<std::uint8_t>{1})}}),
               _com_error);
}

// or_else keeps the column unless it is falsy. In these cases 0.4, 0.5, -0.5, false, the empty
// text, NULL and empty give the fallback. 0.6, -1, true, " " and "0" are kept, since a text only
// falls back when it is empty.
TEST_F(LeavesTest, AColumnOrItsFallback) {
  struct test_case {
    variant value;
    variant expected;
  };
  const variant other(L"other");
  // clang-format off
  const test_case cases[] = {
      {variant(0.4), other},           {variant(0.5), other},         {variant(-0.5), other},
      {variant(0.6), variant(0.6)},    {variant(-1), variant(-1)},    {variant(false), other},
      {variant(true), variant(true)},  {variant(L""), other},         {variant(L" "), variant(L" ")},
      {variant(L"0"), variant(L"0")},  {variant::null(), other},      {variant(), other},
  };
  // clang-format on
  for (const test_case& c : cases) {
    // Type and value must both match, so a kept value is the column's own variant and not a
    // conversion of it.
    const variant result = evaluate(or_else(col("C"), col("Other")), memory_record{{L"C", c.value}, {L"Other", other}});
    EXPECT_EQ(result.vt(), c.expected.vt());
    EXPECT_TRUE(result == c.expected);
  }
  // The fallback may also be a plain text constant.
  EXPECT_TRUE(evaluate(or_else(col("C"), "No machine linked"), memory_record{{L"C", variant::null()}}) ==
              variant(L"No machine linked"));
  // C is 0, so the NULL fallback is read, and the result is empty rather than 0.
  EXPECT_TRUE(
      evaluate(or_else(col("C"), col("Other")), memory_record{{L"C", 0}, {L"Other", variant::null()}}).is_empty());
  EXPECT_THROW(evaluate(or_else(col("Missing"), col("C")), memory_record{{L"C", 1}}), _com_error);
  // A missing column fails on either side: on the left at once, and on the right because C = 0
  // calls for the fallback.
  EXPECT_THROW(evaluate(or_else(col("C"), col("Missing")), memory_record{{L"C", 0}}), _com_error);
}

TEST_F(LeavesTest, FieldReferencesAndReadiness) {
  // Empty has no value, Early has a value only when Go is present, and Reads later refers to
  // Later, which is defined after it.
  build([](export_definitions& d) {
    table_builder b(d, d.tool_file_fields);
    b.field("Empty", none);
    b.field("Early", when(has("Go")), 7.5);
    b.field("Reads later", self["Later"]);
    b.field("Later", 1);
  });
  export_field_table& table = definitions().tool_file_fields;
  const memory_record record{};
  // A field with no value counts as ready and reads empty. Early on a record without Go is not
  // ready. An unknown name throws unknown_export_field.
  EXPECT_TRUE(evaluate(ready(self["Empty"]), record, &table));
  EXPECT_TRUE(evaluate(self["Empty"], record, &table).is_empty());
  EXPECT_FALSE(evaluate(ready(self["Early"]), record, &table));
  EXPECT_THROW(evaluate(ready(self["Nothing"]), record, &table), unknown_export_field);
  EXPECT_THROW(evaluate(self["empty"], record, &table), unknown_export_field);  // names are exact

  // A field of its own table read before it is prepared is a fault of the rules: the run ends.
  EXPECT_THROW(table.prepare(record), result_not_ready);
  // The failed read also leaves a debug line naming the field that was not ready.
  ASSERT_FALSE(logs_.debug_lines().empty());
  EXPECT_EQ(logs_.debug_lines().back(), "Error: value not ready for Later");

  // Fields are prepared in definition order, so it fails on every record.
  EXPECT_THROW(table.prepare(memory_record{{L"Go", true}}), result_not_ready);
  // Early comes before Reads later, so with Go set it was prepared before the failure and holds
  // 7.5.
  EXPECT_EQ(evaluate(real(self["Early"]), record, &table), 7.5);
  // Preparing Later alone lets tool["Later"] read it without passing the table.
  find_export_field(table, "Later").prepare(table.tool_type(), record, table.debug_log());
  EXPECT_EQ(evaluate(int_(tool["Later"]), record), 1);
}

TEST_F(LeavesTest, AFieldThatAnotherTableLeftWithoutValueRejectsTheTool) {
  // The component table gives ToolDiameter only when DMC > 0, and the tool file field copies it
  // from there.
  build([](export_definitions& d) {
    table_builder walk(d, d.component_fields);
    walk.field("ToolDiameter", when(col("DMC") > 0.0), col("DMC"));
    table_builder row(d, d.tool_file_fields);
    row.field("ToolDiameter", component["ToolDiameter"]);
  });
  definitions().set_tool_type(3);
  // DMC 0.0 leaves the component field without a value. Preparing the tool tables then raises a
  // tool_error naming component:ToolDiameter.
  definitions().prepare_component_right_to_left(memory_record{{L"DMC", 0.0}});
  try {
    definitions().prepare_tool_tables(memory_record{});
    ADD_FAILURE() << "the tool was not rejected";
  } catch (const tool_error& error) {
    EXPECT_EQ(error.wide_message(), L"The tool's components give no value for component:ToolDiameter.");
  }
  EXPECT_EQ(logs_.debug_lines().back(), "Error: value not ready for ToolDiameter");

  // With DMC 8.0 the component field has a value, so the same tool tables prepare and copy 8.0.
  definitions().set_tool_type(3);
  definitions().prepare_component_right_to_left(memory_record{{L"DMC", 8.0}});
  definitions().prepare_tool_tables(memory_record{});
  EXPECT_EQ(export_field_value(definitions().tool_file_fields, "ToolDiameter").to_double(), 8.0);
}

TEST_F(LeavesTest, VariablesOfTheExportDefinitions) {
  // Tool type 14 has no style, so tooltype reads 1, style 155 and unknownstyle true, while mode
  // comes from the settings as 2.
  build([](export_definitions&) {}, export_run_settings{2, false, 1});
  definitions().set_tool_type(14);  // no style: exported as the default type
  EXPECT_EQ(evaluate(tooltype), 1);
  EXPECT_EQ(evaluate(style), 155);
  EXPECT_EQ(evaluate(mode), 2);
  EXPECT_TRUE(evaluate(unknownstyle));
  // Scratch variables start empty.
  EXPECT_TRUE(evaluate(scratch1).is_empty());

  // An assignment stores a variant and yields it; the value outlives the tool.
  const variant stored = evaluate(assign(scratch2, text(col("T")) + "!"), memory_record{{L"T", L"Z+"}});
  // text(col("T")) + "!" turns "Z+" into "Z+!", and assign yields that same variant.
  EXPECT_TRUE(stored == variant(L"Z+!"));
  // An integer constant is stored as VT_INT.
  EXPECT_TRUE(evaluate(assign(scratch1, 3)) == variant::of_i4(3, platform::VT_INT));
  // Setting another tool type keeps both scratch values.
  definitions().set_tool_type(3);
  EXPECT_TRUE(evaluate(scratch2) == variant(L"Z+!"));
  EXPECT_EQ(evaluate(int_(scratch1)), 3);
}

// has compares column names exactly, so "Col" misses "COL", while col finds the column whatever
// its case.
TEST_F(LeavesTest, ColumnTestsAreExactWhileReadsIgnoreCase) {
  const memory_record record{{L"COL", 5}};
  EXPECT_FALSE(evaluate(has("Col"), record));
  EXPECT_TRUE(evaluate(has("COL"), record));
  EXPECT_EQ(evaluate(int_(col("Col")), record), 5);
  EXPECT_FALSE(evaluate(has("COL"), memory_record{}));
}

// tag finds "/T" in any case and takes what follows up to a backslash, slash or space, or to the
// end. "/T7\8" gives "7". "X/T 5" and "AB /T" give empty, as do a value with no tag, NULL and the
// number 12.
TEST_F(LeavesTest, TaggedText) {
  struct test_case {
    variant column;
    const wchar_t* expected;
  };
  // clang-format off
  const test_case cases[] = {
      {variant(L"AB /t12/C"), L"12"}, {variant(L"ABC/T12/X"), L"12"}, {variant(L"ABC/T12"), L"12"},
      {variant(L"AB /T"), L""},       {variant(L"X/T 5"), L""},       {variant(L"ABC"), L""},
      {variant::null(), L""},         {variant(12), L""},             {variant(L"/T7\\8"), L"7"},
  };
  // clang-format on
  for (const test_case& c : cases)
    EXPECT_EQ(evaluate(tag("Tool UserID", "/T", "\\/ "), memory_record{{L"Tool UserID", c.column}}), c.expected);
}

TEST(TaggedFieldText, TheToolTypeOfAClassComment) {
  // tagged_field_text takes a tag_lookup_spec (field, tag, stop characters) and works outside any
  // rule. It finds "/es7" in lower case too. "/ES/12" gives empty, because a stop character
  // follows the tag directly.
  const tag_lookup_spec tool_type{L"Tool Type", L"/ES", L"\\/ "};
  struct test_case {
    variant comment;
    const wchar_t* expected;
  };
  const test_case cases[] = {{variant(L"Drill /ES12/x"), L"12"},
                             {variant(L"drill /es7"), L"7"},
                             {variant(L"Drill /ES"), L""},
                             {variant(L"Drill /ES/12"), L""},
                             {variant(L"Drill"), L""},
                             {variant::null(), L""},
                             {variant(12), L""}};
  for (const test_case& c : cases)
    EXPECT_EQ(tagged_field_text(tool_type, memory_record{{L"Tool Type", c.comment}}), c.expected);
  // a number is read as its text
  EXPECT_EQ(tagged_field_text({L"Tool Type", L"1", L""}, memory_record{{L"Tool Type", variant(12)}}), L"2");
  // A record without the field raises a _com_error.
  EXPECT_THROW(tagged_field_text(tool_type, memory_record{}), _com_error);
}

TEST_F(LeavesTest, VariantConstants) {
  // vconst keeps the variant type of its constant: 1 is VT_INT, 2.5 is VT_R8 and "inch" is text.
  EXPECT_EQ(evaluate(vconst(1)).vt(), platform::VT_INT);
  EXPECT_EQ(evaluate(vconst(2.5)).vt(), platform::VT_R8);
  EXPECT_TRUE(evaluate(vconst("inch")) == variant(L"inch"));
  EXPECT_TRUE(evaluate(empty).is_empty());
  // A choice between variant constants and empty stays a variant: nothing turns empty into 0.
  EXPECT_TRUE(evaluate(if_(has("X"), vconst(10), empty)).is_empty());
  // With a plain 10 the choice is an integer rule, so the empty else-branch reads as 0.
  EXPECT_EQ(evaluate(if_(has("X"), 10, empty)), 0);
}

}  // namespace
}  // namespace qmesprit::rules
