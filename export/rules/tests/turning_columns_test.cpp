// Turning columns (76-85).
#include <gtest/gtest.h>

#include "export/rules/tests/fixtures/base_tools.h"
#include "export/rules/tests/fixtures/stated_values.h"

namespace qmesprit::testing {
namespace {

// The summed angle comes from the insert (at position 2); the holder's own angle does not count. The
// holder's Sense 3 makes the holder hand 2, Sense 1 hand 1.
fixture_tool turned(std::string name, const wchar_t* type, double angle, int holder_sense = 3) {
  // The angle goes onto the insert at position 2 and the Sense onto the holder at position 1.
  return turning_tool(std::move(name), type, 7200)
      .part(2, {{"ArcInfluence", angle}})
      .part(1, {{"Sense", holder_sense}});
}

// The orientation is a column of the tool record itself, not of one of its parts.
fixture_tool oriented(std::string name, const wchar_t* type, const cell& orientation) {
  return turning_tool(std::move(name), type, 7200).with({{"Orientation", orientation}});
}

// The relief tools set only the holder's cells, from which HolderStyle and ReliefAngle are
// expected to follow.
std::vector<fixture_tool> turning_tools() {
  return {
      milling_tool("milling", L"3", 7200),
      turned("arc-minus-90-hand-2", L"15", -90.0),
      turned("arc-minus-90-hand-1", L"15", -90.0, 1),
      turned("arc-0-hand-1", L"15", 0.0, 1),
      turned("arc-0-hand-2", L"15", 0.0),
      turned("arc-90-hand-1", L"17", 90.0, 1),
      turned("arc-90-hand-2", L"17", 90.0),
      turned("arc-45", L"17", 45.0),
      turned("arc-45-hand-1", L"17", 45.0, 1),
      turned("arc-180", L"18", 180.0),
      turned("arc-90.5", L"18", 90.5),
      turned("arc-135.7", L"19", 135.7),
      turned("arc-minus-30", L"19", -30.0),
      oriented("type-16-orientation-3", L"16", 3),
      oriented("type-16-orientation-6", L"16", 6),
      oriented("type-16-orientation-9", L"16", 9),
      oriented("type-16-orientation-null", L"16", {}),
      oriented("type-16-orientation-0", L"16", 0),
      oriented("type-17-orientation-9", L"17", 9),
      oriented("type-17-orientation-4", L"17", 4),
      oriented("type-19-orientation-4", L"19", 4),
      oriented("type-19-orientation-3", L"19", 3),
      oriented("type-19-orientation-9", L"19", 9),
      oriented("type-19-orientation-null", L"19", {}),
      turning_tool("relief-style-16", L"16", 7200).part(1, {{"CRadius", 0.4}, {"Sense", 2}, {"CMainArc", 90.0}}),
      turning_tool("relief-style-3", L"16", 7200).part(1, {{"CMainArc", 95.0}, {"CArc", 60.0}}),
      turning_tool("relief-style-9", L"16", 7200).part(1, {{"Sense", 1}, {"CArc", 100.0}}),
      turning_tool("relief-style-45", L"16", 7200)
          .part(1, {{"MatchM1", 66266}, {"UseLength", -2.0}, {"CFreeArc", 80.0}, {"CArc", 70.0}}),
  };
}

TEST(TurningColumns, StatedValues) {
  // Type 19 is not rejected like type 16: orientation 4 gives 1, 3 gives 2, 9 gives 0, and a null
  // orientation gives 2. For type 16, a null orientation or 0 rejects the whole tool.
  const run_result run = run_tools({"turning", {}, {}}, turning_tools());
  std::vector<stated_value> table;
  // A milling tool gets none of the turning columns.
  for (const char* column :
       {"LatheToolOrientationAngle", "SideReliefAngle", "ReliefAngle", "ToolNoseCompensation", "ToolAngle0",
        "MiniBoringL2", "MiniBoringL1", "MiniBoringL0", "MiniBoringH", "LatheToolOrientation"})
    table.push_back({"milling", column, ""});
  // For these turning tools the mini-boring columns and ToolAngle0 stay blank, and both relief
  // angles are 0.
  for (const char* tool : {"arc-0-hand-1", "arc-90-hand-1", "arc-180", "arc-135.7"}) {
    for (const char* column : {"ToolAngle0", "MiniBoringL2", "MiniBoringL1", "MiniBoringL0", "MiniBoringH"})
      table.push_back({tool, column, ""});
    table.push_back({tool, "SideReliefAngle", "0"});
    // LatheToolOrientation depends on both the insert angle and the holder hand: at -90 hand 2
    // gives 14 and hand 1 gives 13, at 0 hand 1 gives 16 and hand 2 gives 17, and at 90 hand 1
    // gives 11 and hand 2 gives 12.
    table.push_back({tool, "ReliefAngle", "0"});
  }
  // clang-format off
  table.insert(
      table.end(),
      {
          {"arc-minus-90-hand-2", "HolderHand", "2"},
          {"arc-minus-90-hand-2", "LatheToolOrientation", "14"},
          {"arc-minus-90-hand-2", "LatheToolOrientationAngle", "0"},
          {"arc-minus-90-hand-1", "LatheToolOrientation", "13"},
          {"arc-0-hand-1", "LatheToolOrientation", "16"},
          {"arc-0-hand-1", "LatheToolOrientationAngle", "0"},
          {"arc-0-hand-2", "LatheToolOrientation", "17"},
          {"arc-90-hand-1", "LatheToolOrientation", "11"},
          {"arc-90-hand-2", "LatheToolOrientation", "12"},
          {"arc-90-hand-2", "LatheToolOrientationAngle", "0"},
          {"arc-45", "LatheToolOrientation", "24"},
          {"arc-45-hand-1", "LatheToolOrientation", "23"},
          {"arc-45", "LatheToolOrientationAngle", "-45"},
          {"arc-180", "LatheToolOrientation", "24"},
          {"arc-180", "LatheToolOrientationAngle", "90"},
          {"arc-90.5", "LatheToolOrientation", "24"},
          {"arc-90.5", "LatheToolOrientationAngle", "0"},
          {"arc-135.7", "LatheToolOrientationAngle", "45"},
          {"arc-minus-30", "LatheToolOrientationAngle", "-60"},
          {"type-16-orientation-3", "ToolNoseCompensation", "1"},
          {"type-16-orientation-6", "ToolNoseCompensation", "2"},
          {"type-16-orientation-9", "ToolNoseCompensation", "0"},
          {"type-16-orientation-null", "outcome", "rejected: Unknown tool orientation ''."},
          {"type-16-orientation-0", "outcome", "rejected: Unknown tool orientation '0'."},
          {"type-17-orientation-9", "ToolNoseCompensation", "1"},
          {"type-17-orientation-4", "ToolNoseCompensation", "0"},
          {"type-19-orientation-4", "ToolNoseCompensation", "1"},
          {"type-19-orientation-3", "ToolNoseCompensation", "2"},
          {"type-19-orientation-9", "ToolNoseCompensation", "0"},
          {"type-19-orientation-null", "ToolNoseCompensation", "2"},
          {"relief-style-16", "HolderStyle", "16"},
          {"relief-style-16", "ReliefAngle", "90"},
          {"relief-style-3", "HolderStyle", "3"},
          {"relief-style-3", "ReliefAngle", "25"},
          {"relief-style-9", "HolderStyle", "9"},
          {"relief-style-9", "ReliefAngle", "40"},
          {"relief-style-45", "HolderStyle", "45"},
          {"relief-style-45", "ReliefAngle", "30"},
      });
  // clang-format on
  expect_stated_values({run}, table);
}

}  // namespace
}  // namespace qmesprit::testing
