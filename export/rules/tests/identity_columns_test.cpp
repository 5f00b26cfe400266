// Identity and general columns (1-21).
#include <gtest/gtest.h>

#include "export/rules/tests/fixtures/base_tools.h"
#include "export/rules/tests/fixtures/stated_values.h"

namespace qmesprit::testing {
namespace {

// A milling tool of type 3 that always has number 1234, with tool-level columns set through
// with(). The number shows up in the ToolID, ToolMaterial and ToolNumber expectations.
fixture_tool mill(std::string name, const cells& columns = {}) {
  // with() takes tool-level column names such as Tool Description, whereas part() takes cells of a
  // part by its position.
  return milling_tool(std::move(name), L"3", 1234).with(columns);
}

// Tool mode fixtures. T_C7 R gives spindle direction -1, N gives 0 and L gives 1, and lowercase r
// with sense 2 also gives -1. With T_C7 null the sense decides: sense 1 gives 0 and a null sense
// gives 1.
std::vector<fixture_tool> tool_mode_tools() {
  // clang-format off
  return {
      mill("type-3"),
      milling_tool("type-14", L"14", 1234),
      mill("id", {{"Tool Description", L"Drill 8"}}),
      mill("id-null", {{"Tool Description", {}}}),
      mill("id-hash", {{"Tool Description", L"A #7"}}),
      mill("machine-t-relation", {{"Machine TRelation", true}}),
      mill("t-number", {{"Machine TRelation", false}, {"Tools T_Number", 31}}),
      mill("inch", {{"T_NonMetric", true}}),
      mill("non-metric-null", {{"T_NonMetric", {}}}),
      mill("spindle-r", {{"T_C7", L"R"}}),
      mill("spindle-n", {{"T_C7", L"N"}}),
      mill("spindle-l", {{"T_C7", L"L"}}),
      mill("spindle-lower-r-sense-2", {{"T_C7", L"r"}, {"T_Sense", 2}}),
      mill("spindle-sense-1", {{"T_C7", {}}, {"T_Sense", 1}}),
      mill("spindle-sense-null", {{"T_C7", {}}, {"T_Sense", {}}}),
      mill("coolant-type-3", {{"Tools CoolentType", 3}, {"T_C10", L"7"}}),
      mill("coolant-c10", {{"Tools CoolentType", 0}, {"T_C10", L"4"}}),
      mill("coolant-c10-10", {{"T_C10", L"10"}}),
      mill("coolant-c10-80", {{"T_C10", L"80"}, {"T_Coolent", 0}}),
      mill("coolant-c10-9", {{"T_C10", L"9"}, {"T_Coolent", -1}}),
      mill("coolant-none", {{"T_C10", {}}, {"T_Coolent", {}}}),
      mill("comment", {{"Tool Description", L"End mill"}, {"Tool Design", L"D10"}, {"Tool Sort", L"HSS"}}),
      mill("comment-user-model", {{"Tool Description", L"End mill"}, {"Tool Design", L"D10"}, {"Tool Sort", L"HSS"},
                                  {"UserModel", true}}),
      mill("comment-user-model-false", {{"Tool Description", L"End mill"}, {"Tool Design", {}}, {"Tool Sort", L"HSS"},
                                        {"UserModel", false}}),
      mill("custom", {{"T_C1", L"c1"}, {"T_C2", L"c2"}, {"T_C3", L"c3"}, {"T_C4", L"c4"}, {"T_C5", L"c5"},
                      {"T_C6", L"c6"}, {"T_C7", L"c7"}, {"T_C8", L"c8"}, {"T_C9", L"c9"}, {"T_C10", L"c10"}}),
  };
  // clang-format on
}

// Run mode 2 fixtures. ToolList T becomes ToolNumber, for example 4. ToolList Orientation goes to
// CustomSetting6, where 0 and null become Z+ and other codes such as 3 and 1v are copied as they
// are.
std::vector<fixture_tool> list_tools() {
  return {
      mill("list-entry", {{"ToolList T", 4}, {"ToolList Orientation", L"3"}}),
      mill("list-orientation-0", {{"ToolList T", 5}, {"ToolList Orientation", L"0"}}),
      mill("list-orientation-null", {{"ToolList T", 6}, {"ToolList Orientation", {}}}),
      mill("list-orientation-code", {{"ToolList T", 7}, {"ToolList Orientation", L"1v"}}),
  };
}

// Five runs with different run modes and database options, all checked together against one table.
TEST(IdentityColumns, StatedValues) {
  // In tool mode, Machine TRelation true gives the tool's own number 1234, and false gives Tools
  // T_Number, here 31.
  const run_result tools = run_tools({"tool mode", {}, {}}, tool_mode_tools());
  // The same list fixtures as above, run in mode 2 with default database options.
  const run_result list = run_tools({"tool list", {.run_mode = 2}, {}}, list_tools());
  // With list_station off, the tool has no orientation at all, and CustomSetting6 falls back to Z+
  // as it does for a null one.
  const run_result old_list = run_tools({"tool list without orientation", {.run_mode = 2}, {.list_station = false}},
                                        {mill("list-without-orientation", {{"ToolList T", 8}})});
  // Run mode 3 with t_number off takes the number from Tool UserID. ABC/T12/X gives 12 even though
  // Machine TRelation is set, and plain ABC gives an empty ToolNumber.
  const run_result machine =
      run_tools({"machine", {.run_mode = 3}, {.t_number = false}},
                {mill("machine-user-id", {{"Tool UserID", L"ABC/T12/X"}, {"Machine TRelation", true}}),
                 mill("machine-user-id-plain", {{"Tool UserID", L"ABC"}})});
  // clang-format off
  const run_result old_database =
      run_tools({"database without transfer marks", {}, {.transfer_marks = false}},
                {mill("old-database", {{"Tool Description", L"End mill"}, {"Tool Design", L"D10"}, {"Tool Sort", L"HSS"}})});
  // Coolant: CoolentType 3 gives 2 whatever T_C10 holds. CoolentType 0 falls back to T_C10, so 4
  // stays 4. T_C10 80 with T_Coolent 0 gives 1, and 9 with T_Coolent -1 gives 5. Type 14 is
  // exported as style 1 with a comment explaining the substitution.
  expect_stated_values(
      {tools, list, old_list, machine, old_database},
      {
          {"type-3", "Tool Style", "3"},
          {"type-3", "Operation", "159"},
          {"type-14", "Tool Style", "1"},
          {"type-14", "Operation", "155"},
          {"type-14", "Comment", "Tool class without an ESPRIT tool type, exported as type 1"},
          {"id", "ToolID", "Drill 8 #1234"},
          {"id-null", "ToolID", " #1234"},
          {"id-hash", "ToolID", "A #7 #1234"},
          {"type-3", "ToolMaterial", "1234"},
          {"type-3", "NumberOfFlutes", "4"},
          {"type-3", "SimulationColor", ""},
          {"list-entry", "ToolNumber", "4"},
          {"machine-t-relation", "ToolNumber", "1234"},
          {"t-number", "ToolNumber", "31"},
          {"machine-user-id", "ToolNumber", "12"},
          {"machine-user-id-plain", "ToolNumber", ""},
          {"type-3", "ToolUnit", "71"},
          {"inch", "ToolUnit", "70"},
          {"non-metric-null", "ToolUnit", "71"},
          {"spindle-r", "SpindleDirection", "-1"},
          {"spindle-n", "SpindleDirection", "0"},
          {"spindle-l", "SpindleDirection", "1"},
          {"spindle-lower-r-sense-2", "SpindleDirection", "-1"},
          {"spindle-sense-1", "SpindleDirection", "0"},
          {"spindle-sense-null", "SpindleDirection", "1"},
          {"coolant-type-3", "Coolant", "2"},
          {"coolant-c10", "Coolant", "4"},
          // texts compare code unit by code unit: "10" lies between "0" and "8", "80" does not
          {"coolant-c10-10", "Coolant", "10"},
          {"coolant-c10-80", "Coolant", "1"},
          {"coolant-c10-9", "Coolant", "5"},
          {"coolant-none", "Coolant", "1"},
          {"comment", "Comment", "End mill - D10 - HSS"},
          {"comment-user-model", "Comment", "End mill - D10 - HSS - \"UserModel=1234"},
          {"comment-user-model-false", "Comment", "End mill -  - HSS"},
          {"custom", "CustomSetting1", "c1"},
          {"custom", "CustomSetting5", "c5"},
          {"custom", "CustomSetting6", "c6"},
          {"custom", "CustomSetting7", "c7"},
          {"custom", "CustomSetting10", "c10"},
          {"list-entry", "CustomSetting6", "3"},
          {"list-orientation-0", "CustomSetting6", "Z+"},
          {"list-orientation-null", "CustomSetting6", "Z+"},
          // an orientation code is set, though no truth value
          {"list-orientation-code", "CustomSetting6", "1v"},
          {"list-without-orientation", "CustomSetting6", "Z+"},
          // a database without the UserModel column: no mark, and the tool is exported
          {"old-database", "outcome", "exported"},
          {"old-database", "Comment", "End mill - D10 - HSS"},
      });
  // clang-format on
}

}  // namespace
}  // namespace qmesprit::testing
