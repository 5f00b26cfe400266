// Export fields and tables: choosing a definition by tool type, computing and caching values,
// preconditions, recomputation, readiness, the debug trace, look-up by name and reset.
#include <gtest/gtest.h>

#include "export/rules/exceptions.h"
#include "export/rules/tests/rule_test_support.h"
#include "platform/text/text.h"

namespace qmesprit {
namespace {

using namespace rules;
using testing::rule_test;

using ExportFieldTest = rule_test;

// Alternatives are tried in the order they were added, and the first whose tool types contain the
// current type wins; a type that no alternative lists gets the default.
TEST_F(ExportFieldTest, TheFirstMatchingAlternativeElseTheDefault) {
  build([](export_definitions& d) {
    table_builder b(d, d.component_fields);
    b.field("Choice", 0);
    b.alt(types{15, 16}, 1);
    b.alt(types{16, 17}, 2);
  });
  struct test_case {
    int tool_type;
    int expected;
  };
  // Tracing the cases: 16 is in both {15, 16} and {16, 17}, so the first alternative gives 1. 17
  // is only in the second, giving 2. 15 gives 1. 3 is in neither, so the default gives 0.
  for (const test_case c : {test_case{16, 1}, test_case{17, 2}, test_case{15, 1}, test_case{3, 0}}) {
    definitions().set_tool_type(c.tool_type);
    // The prepare call follows every set_tool_type because values are cached per tool, and
    // changing the tool leaves the field not ready.
    definitions().component_fields.prepare(memory_record{});
    EXPECT_EQ(export_field_value(definitions().component_fields, "Choice").to_int(), c.expected) << c.tool_type;
  }
  // the rows read back, as reports of the rule tables show them
  const export_field& choice = find_export_field(definitions().component_fields, "Choice");
  ASSERT_EQ(choice.alternatives().size(), 2u);
  // target yields null unless the condition holds a tool_types, so the assert must come before
  // second is dereferenced.
  const auto* second = choice.alternatives()[1].condition.target<tool_types>();
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(std::vector<int>(second->codes().begin(), second->codes().end()), (std::vector<int>{16, 17}));
  // selected_alternative counts from 0 and returns -1 for the default. 16 selects index 0 even
  // though index 1 also lists it.
  EXPECT_EQ(choice.selected_alternative(16), 0);
  EXPECT_EQ(choice.selected_alternative(17), 1);
  EXPECT_EQ(choice.selected_alternative(3), -1);
  EXPECT_TRUE(choice.default_definition().has_value_expression());
}

// NameGiving is false in every record, so the precondition fails each time and no value is ever
// stored.
TEST_F(ExportFieldTest, APreconditionThatNeverHoldsLeavesTheFieldWithoutValue) {
  build([](export_definitions& d) {
    table_builder b(d, d.component_fields);
    b.field("Naming", when(bool_(col("NameGiving"))), col("Pos"));
  });
  definitions().set_tool_type(3);
  // Each of the three calls logs one "not prepared" line and nothing else.
  for (int pos : {3, 2, 1})
    definitions().prepare_component_right_to_left(memory_record{{L"Pos", pos}, {L"NameGiving", false}});
  const std::vector<std::string> not_prepared(3, "    Node Naming not prepared this time");
  EXPECT_EQ(logs_.debug_lines(), not_prepared);
  // Reading a field that was never prepared throws result_not_ready naming the field, and also
  // logs an error line.
  try {
    export_field_value(definitions().component_fields, "Naming");
    ADD_FAILURE() << "the value was read";
  } catch (const result_not_ready& error) {
    EXPECT_EQ(error.field_name(), "Naming");
    EXPECT_STREQ(error.what(), "Value not ready for Naming");
  }
  EXPECT_EQ(logs_.debug_lines().back(), "Error: value not ready for Naming");
}

// Without the mark, a field is computed on the first record whose precondition holds and then kept
// for the rest of the tool.
TEST_F(ExportFieldTest, AValueIsComputedOncePerToolUnlessRecomputedOnEveryRecord) {
  build([](export_definitions& d) {
    table_builder b(d, d.component_fields);
    b.field("First", when(col("MaskNr") > 0), col("MaskNr"));
    b.field("Last", when(col("MaskNr") > 0), col("MaskNr")).recompute_on_every_record();
  });
  definitions().set_tool_type(3);
  // Tracing masks 0, 12, 0, 7, 0: First is stored at 12 and never logged again. Last logs on every
  // record after 12 (12, 12, 7, 7), and where MaskNr is 0 it keeps the value it had.
  for (int mask : {0, 12, 0, 7, 0}) definitions().prepare_component_right_to_left(memory_record{{L"MaskNr", mask}});
  EXPECT_EQ(export_field_value(definitions().component_fields, "First").to_int(), 12);
  EXPECT_EQ(export_field_value(definitions().component_fields, "Last").to_int(), 7);
  // A recomputed definition that stays ready where its precondition fails reports its old value.
  // clang-format off
  const std::vector<std::string> expected{
      "    Node First not prepared this time", "    Node Last not prepared this time",
      "    Prepared node First: 12",           "    Prepared node Last: 12",
      "    Prepared node Last: 12",            "    Prepared node Last: 7",
      "    Prepared node Last: 7",
  };
  // clang-format on
  EXPECT_EQ(logs_.debug_lines(), expected);

  // The next tool starts over.
  definitions().set_tool_type(3);
  // Setting the tool type again, even to the same 3, clears readiness, so First takes the next
  // record's value, 5.
  EXPECT_FALSE(find_export_field(definitions().component_fields, "First").is_ready(3));
  definitions().prepare_component_right_to_left(memory_record{{L"MaskNr", 5}});
  EXPECT_EQ(export_field_value(definitions().component_fields, "First").to_int(), 5);
}

// Modifiers such as recompute_on_every_record act on the definition added last in the chain,
// whether that is the default or an alternative.
TEST_F(ExportFieldTest, BuildingMarksTheCurrentDefinition) {
  build([](export_definitions& d) {
    table_builder b(d, d.component_fields);
    // the alternative added last carries the mark
    b.field("Alt", col("X")).alt(types{11}, col("X")).recompute_on_every_record();
    // a replaced default drops a mark set on the one it replaces
    b.field("Replaced", col("X")).recompute_on_every_record().alt(types{11}, col("X")).replace_default(col("X"));
  });
  const export_field& alt = find_export_field(definitions().component_fields, "Alt");
  // Tool 11 selects the alternative, which carries the mark; tool 3 falls back to the default,
  // which was added before the mark and so lacks it.
  EXPECT_TRUE(alt.select_definition(11).recompute_on_every_record());
  EXPECT_FALSE(alt.select_definition(3).recompute_on_every_record());
  const export_field& replaced = find_export_field(definitions().component_fields, "Replaced");
  // replace_default installs a fresh default with a value expression but without the mark set on
  // the default it replaces.
  EXPECT_FALSE(replaced.select_definition(3).recompute_on_every_record());
  EXPECT_TRUE(replaced.select_definition(3).has_value_expression());
  EXPECT_FALSE(replaced.select_definition(11).recompute_on_every_record());

  // A field name may appear only once per table; adding it again throws invalid_argument.
  EXPECT_THROW(build([](export_definitions& d) {
                 table_builder b(d, d.component_fields);
                 b.field("Twice", 1).field("Twice", 2);
               }),
               std::invalid_argument);
  // alt needs a field to attach to, so calling it first throws logic_error.
  EXPECT_THROW(build([](export_definitions& d) { table_builder(d, d.component_fields).alt(types{1}, 1); }),
               std::logic_error);
}

// Names are compared case by case, so a lowercase spelling is not found and throws
// unknown_export_field quoting the name asked for.
TEST_F(ExportFieldTest, LookUpIsExact) {
  build([](export_definitions& d) { table_builder(d, d.tool_file_fields).field("ToolDiameter", none); });
  EXPECT_NO_THROW(find_export_field(definitions().tool_file_fields, "ToolDiameter"));
  try {
    find_export_field(definitions().tool_file_fields, "tooldiameter");
    ADD_FAILURE() << "found";
  } catch (const unknown_export_field& error) {
    EXPECT_STREQ(error.what(), "Unknown export field: tooldiameter");
  }
}

// reset(16) sets the tool type, and V's record then takes the alternative for 16. reset(0) clears
// every value but keeps 16. reset(3) selects the default, which reads V and gives 1.
TEST_F(ExportFieldTest, ResetKeepsTheToolTypeForZeroAndForgetsEveryValue) {
  build([](export_definitions& d) {
    table_builder b(d, d.kb_integration_fields);
    b.field("Value", col("V")).alt(types{16}, 16);
  });
  export_field_table& table = definitions().kb_integration_fields;
  table.reset(16);
  table.prepare(memory_record{{L"V", 1}});
  EXPECT_EQ(export_field_value(table, "Value").to_int(), 16);
  table.reset(0);
  EXPECT_EQ(table.tool_type(), 16);
  EXPECT_THROW(export_field_value(table, "Value"), result_not_ready);
  table.reset(3);
  table.prepare(memory_record{{L"V", 1}});
  EXPECT_EQ(export_field_value(table, "Value").to_int(), 1);

  // A definition built with an expression is not ready until it has been computed. A
  // default-constructed one is ready at once, with an empty value.
  value_definition definition([](const current_record&) { return variant(1); });
  EXPECT_THROW(definition.value(), result_not_ready);
  EXPECT_TRUE(value_definition().ready());
  EXPECT_TRUE(value_definition().value().is_empty());
}

// A value that cannot convert while a tool is prepared is wrapped in a tool_error whose message
// names the field.
TEST_F(ExportFieldTest, AValueOfTheToolThatDoesNotConvertRejectsTheTool) {
  build([](export_definitions& d) {
    table_builder b(d, d.tool_file_fields);
    b.field("Coolant", if_(text(col("T_C10")) >= "0" && text(col("T_C10")) <= "8", int_(col("T_C10")), 1));
    b.field("Guarded", when(col("Flag")), 1);
    b.field("Missing", col("NotThere"));
  });
  export_field_table& table = definitions().tool_file_fields;
  try {
    // As text, "5a" sorts between "0" and "8", so the branch that converts it to an integer is
    // taken, and that conversion fails.
    table.prepare(memory_record{{L"T_C10", L"5a"}});
    ADD_FAILURE() << "not rejected";
  } catch (const tool_error& error) {
    EXPECT_EQ(error.wide_message().rfind(L"The value for Coolant cannot be used: COM Error [80020005]", 0), 0u)
        << platform::text::wide_to_utf8(error.wide_message());
  }
  // a precondition that does not convert to a truth value rejects the tool the same way
  table.reset(0);
  // T_C10 "4" converts now, so the failure comes only from Flag "maybe", which cannot become a
  // truth value.
  EXPECT_THROW(table.prepare(memory_record{{L"T_C10", L"4"}, {L"Flag", L"maybe"}}), tool_error);
  // a column that the record lacks is a fault of the program: the run ends
  table.reset(0);
  // Here Flag holds, and only Missing reads an absent column; that COM error propagates unwrapped
  // instead of becoming a tool_error.
  EXPECT_THROW(table.prepare(memory_record{{L"T_C10", L"4"}, {L"Flag", true}}), platform::_com_error);
}

}  // namespace
}  // namespace qmesprit
