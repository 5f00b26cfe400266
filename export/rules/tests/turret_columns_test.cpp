// Turret, station and machine columns (86-103).
#include <gtest/gtest.h>

#include "export/rules/tests/fixtures/base_tools.h"
#include "export/rules/tests/fixtures/stated_values.h"

namespace qmesprit::testing {
namespace {

// A milling tool of one part that shifts by X 2 and Z 5 and turns by the angle.
fixture_tool shifted(std::string name, double angle) {
  // Without part 1, the shifted part is the only one. ToolShiftX is expected to be 2·cos a + 5·sin
  // a and ToolShiftZ 5·cos a + 2·sin a: at 30 degrees this gives 1.73205 + 2.5 = 4.23205 and
  // 4.33013 + 1 = 5.33013, and at 90 degrees the two swap.
  return milling_tool(std::move(name), L"3", 7300)
      .without_part(1)
      .part(2, {{"XInfluence", 2.0}, {"ZInfluence", 5.0}, {"ArcInfluence", angle}});
}

// Type 15: holder style 25 with an angle on the holder, else 27; the insert's Sense.
fixture_tool edged(std::string name, bool style_25, int insert_sense) {
  // The insert's Sense decides ControlEdge together with the style: with style 25, Sense 3 gives 1
  // and Sense 4 gives 2, and with style 27 the two are the other way round.
  fixture_tool tool = turning_tool(std::move(name), L"15", 7300).part(2, {{"Sense", insert_sense}});
  // An angle on the holder turns holder style 27 into 25.
  if (style_25) tool.part(1, {{"ArcInfluence", 5.0}});
  return tool;
}

std::vector<fixture_tool> tool_mode_tools() {
  return {
      milling_tool("milling", L"3", 7300),
      milling_tool("no-machine", L"3", 7300).with({{"Machine_T_Name", {}}}),
      shifted("arc-0", 0.0),
      shifted("arc-90", 90.0),
      shifted("arc-30", 30.0),
      edged("style-25-sense-3", true, 3),
      edged("style-25-sense-4", true, 4),
      edged("style-27-sense-4", false, 4),
      edged("style-27-sense-3", false, 3),
      turning_tool("type-16", L"16", 7300),
      milling_tool("user-model", L"3", 7300).with({{"UserModel", true}}),
      milling_tool("user-model-false", L"3", 7300).with({{"UserModel", false}}),
  };
}

// Every tool shares the same list entry. Station 3 is used as it is, while station 0 or a missing
// station falls back to the entry's ToolList T of 11.
std::vector<fixture_tool> list_tools(const cells& list_entry) {
  return {milling_tool("list-station-3", L"3", 7300).with(list_entry).with({{"ToolList Station", 3}}),
          milling_tool("list-station-0", L"3", 7300).with(list_entry).with({{"ToolList Station", 0}}),
          milling_tool("list-station-null", L"3", 7300).with(list_entry),
          milling_tool("list-without-machine", L"3", 7300).with(list_entry).with({{"Machine_TL_Name", {}}})};
}

TEST(TurretColumns, StatedValues) {
  // From this entry, Revolver 2 is expected to become TurretID, D 21 to become LengthCompRegister,
  // and the list's machine name to become MachineName.
  const cells list_entry{
      {"ToolList T", 11}, {"ToolList D", 21}, {"ToolList Revolver", 2}, {"Machine_TL_Name", L"Index G200"}};
  const run_result tools = run_tools({"tool mode", {}, {}}, tool_mode_tools());
  // In machine mode StationID stays empty, and the machine name comes from the tool.
  const run_result machine = run_tools({"machine", {.run_mode = 3}, {}}, {milling_tool("machine-mode", L"3", 7300)});
  const run_result list = run_tools({"tool list", {.run_mode = 2}, {}}, list_tools(list_entry));
  const run_result old_list = run_tools({"tool list without station", {.run_mode = 2}, {.list_station = false}},
                                        {milling_tool("list-without-station", L"3", 7300).with(list_entry)});
  // Run with transfer_marks false.
  const run_result old_database = run_tools({"database without transfer marks", {}, {.transfer_marks = false}},
                                            {milling_tool("old-database", L"3", 7300)});
  std::vector<stated_value> table;
  // These columns are expected to be blank for a milling tool, a turning tool and a tool list
  // entry alike.
  for (const char* column : {"EdgeShiftRegister", "ToolShiftY", "ZTCMovement", "YTCMovement", "XTCMovement",
                             "ZTCLocation", "YTCLocation", "XTCLocation", "InitialClearance"})
    for (const char* tool : {"milling", "type-16", "list-station-3"}) table.push_back({tool, column, ""});
  // clang-format off
  table.insert(
      table.end(),
      {
          {"milling", "TurretID", ""},
          {"milling", "StationID", ""},
          {"milling", "LengthCompRegister", ""},
          {"milling", "MachineName", "DMU 50"},
          {"no-machine", "MachineName", "No machine linked"},
          {"machine-mode", "StationID", ""},
          {"machine-mode", "MachineName", "DMU 50"},
          {"list-station-3", "TurretID", "2"},
          {"list-station-3", "StationID", "3"},
          {"list-station-3", "LengthCompRegister", "21"},
          {"list-station-3", "MachineName", "Index G200"},
          {"list-station-0", "StationID", "11"},
          {"list-station-null", "StationID", "11"},
          {"list-without-station", "StationID", "11"},
          // the tool list's machine, even when the tool has one
          {"list-without-machine", "MachineName", "No machine linked"},
          {"arc-0", "ToolShiftX", "2"},
          {"arc-0", "ToolShiftZ", "5"},
          {"arc-90", "ToolShiftX", "5"},
          {"arc-90", "ToolShiftZ", "2"},
          {"arc-30", "ToolShiftX", "4.23205"},
          {"arc-30", "ToolShiftZ", "5.33013"},
          {"style-25-sense-3", "HolderStyle", "25"},
          {"style-25-sense-3", "ControlEdge", "1"},
          {"style-25-sense-4", "ControlEdge", "2"},
          {"style-27-sense-4", "HolderStyle", "27"},
          {"style-27-sense-4", "ControlEdge", "1"},
          {"style-27-sense-3", "ControlEdge", "2"},
          {"type-16", "ControlEdge", ""},
          {"type-16", "ToolNoseRadius", "0.8"},
          {"milling", "ToolNoseRadius", ""},
          {"user-model", "UserModelFlag", "1"},
          {"user-model-false", "UserModelFlag", "0"},
          {"milling", "UserModelFlag", "0"},
          // a database without the UserModel column: no mark, and the tool is exported
          {"old-database", "UserModelFlag", "0"},
          {"old-database", "outcome", "exported"},
      });
  // clang-format on
  expect_stated_values({tools, machine, list, old_list, old_database}, table);
}

}  // namespace
}  // namespace qmesprit::testing
