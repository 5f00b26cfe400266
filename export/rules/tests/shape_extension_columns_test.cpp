// Shape-extension columns (104-127).
#include <gtest/gtest.h>

#include "export/rules/tests/fixtures/base_tools.h"
#include "export/rules/tests/fixtures/stated_values.h"

namespace qmesprit::testing {
namespace {

// A thread mill of type 4; its cutter (at position 2) names and cuts.
fixture_tool thread_mill(std::string name, const cells& cutter) {
  // The cutter cells go onto the part at position 2; the type text is "4".
  return milling_tool(std::move(name), L"4", 7400).part(2, cutter);
}

// ThreadPerUnit is expected to be ZMin when ZMin is nonzero, else the inverse of CWidth, and 0
// when CWidth is 0: 1 / 1.5 gives 0.666667 and, with ZMin 0.4 treated like 0, 1 / 2 gives 0.5.
std::vector<fixture_tool> tool_mode_tools() {
  return {
      thread_mill("zmin-8", {{"ZMin", 8.0}}),
      thread_mill("zmin-0-width-1.5", {{"ZMin", 0.0}, {"CWidth", 1.5}}),
      thread_mill("zmin-0-width-0", {{"ZMin", 0.0}, {"CWidth", 0.0}}),
      thread_mill("zmin-0.4-width-2", {{"ZMin", 0.4}, {"CWidth", 2.0}}),
      milling_tool("type-3", L"3", 7400),
      milling_tool("cutting-length-12", L"3", 7400).part(2, {{"CLength", 12.0}, {"CFreeArc", 60.0}}),
      milling_tool("cutting-length-0.5", L"3", 7400).part(2, {{"CLength", 0.5}, {"CFreeArc", 0.3}}),
      milling_tool("cutting-length-null", L"3", 7400).part(2, {{"CLength", {}}, {"CFreeArc", {}}}),
      drill("drill", 7400),
  };
}

TEST(ShapeExtensionColumns, StatedValues) {
  const run_result tools = run_tools({"tool mode", {}, {}}, tool_mode_tools());
  // In tool list mode MountingOrientation takes the list's orientation text as it stands, "2H"
  // included, while "0" and a null value fall back to Z+.
  const run_result list =
      run_tools({"tool list", {.run_mode = 2}, {}},
                {milling_tool("list-orientation-2", L"3", 7400).with({{"ToolList Orientation", L"2"}}),
                 milling_tool("list-orientation-0", L"3", 7400).with({{"ToolList Orientation", L"0"}}),
                 milling_tool("list-orientation-null", L"3", 7400),
                 milling_tool("list-orientation-code", L"3", 7400).with({{"ToolList Orientation", L"2H"}})});
  // Run with list_station false, the same column falls back to Z+ as well.
  const run_result old_list = run_tools({"tool list without orientation", {.run_mode = 2}, {.list_station = false}},
                                        {milling_tool("list-without-orientation", L"3", 7400)});
  // BottomClearance is a tenth of CLength (12 gives 1.2, 0.5 gives 0.05, null gives 0), and
  // InsertHeight repeats CLength but stays empty for null. ThreadAngle takes CFreeArc 60, yet is
  // empty for 0.3.
  std::vector<stated_value> table{
      {"zmin-8", "ThreadPerUnit", "8"},
      {"zmin-0-width-1.5", "ThreadPerUnit", "0.666667"},
      {"zmin-0-width-0", "ThreadPerUnit", "0"},
      {"zmin-0.4-width-2", "ThreadPerUnit", "0.5"},
      {"type-3", "ThreadPerUnit", ""},
      {"type-3", "MountingOrientation", "Z+"},
      {"list-orientation-2", "MountingOrientation", "2"},
      {"list-orientation-0", "MountingOrientation", "Z+"},
      {"list-orientation-null", "MountingOrientation", "Z+"},
      {"list-orientation-code", "MountingOrientation", "2H"},
      {"list-without-orientation", "MountingOrientation", "Z+"},
      {"cutting-length-12", "BottomClearance", "1.2"},
      {"cutting-length-12", "InsertHeight", "12"},
      {"cutting-length-0.5", "BottomClearance", "0.05"},
      {"cutting-length-null", "BottomClearance", "0"},
      {"cutting-length-null", "InsertHeight", ""},
      {"cutting-length-12", "ThreadAngle", "60"},
      {"cutting-length-0.5", "ThreadAngle", ""},
      {"cutting-length-null", "ThreadAngle", ""},
      {"type-3", "ICDiameter", "30"},
      {"type-3", "DiamondAngle", "90"},
      {"type-3", "ToolUpperDiameter", "11.5"},
  };
  // Columns that repeat earlier ones, and the fixed ones, in every row.
  for (const char* tool : {"zmin-8", "type-3", "drill", "list-orientation-2"}) {
    // list-orientation-2 exists only in the tool list run.
    const tool_result& result = tool == std::string("list-orientation-2") ? list.tool(tool) : tools.tool(tool);
    // Each copied column is expected to equal the named column of the same row, whatever value
    // that column has.
    table.push_back({tool, "TipAngle", result.value("ToolAngle")});
    table.push_back({tool, "TopRadius", result.value("CornerRadius")});
    table.push_back({tool, "BottomRadius", result.value("CornerRadius")});
    table.push_back({tool, "NumberOfInserts", result.value("NumberOfFlutes")});
    table.push_back({tool, "CuttingLength", result.value("FluteLength")});
    // These columns are expected to be 0 for every tool, whatever its type or run mode.
    for (const char* column :
         {"ShankType", "ShankExtension", "OrientationAngle", "BoringBarType", "TipLength", "ThreadType"})
      table.push_back({tool, column, "0"});
    for (const char* column : {"ShankAngle", "ShankBottomLength", "ShankTopDiameter"})
      table.push_back({tool, column, ""});
    table.push_back({tool, "SlotMillType", "1"});
    table.push_back({tool, "ChamferShape", "4"});
  }
  // These fix two of the copied values, so the copies cannot pass by being blank on both sides.
  EXPECT_EQ(tools.tool("drill").value("TipAngle"), "118");
  EXPECT_EQ(tools.tool("type-3").value("TopRadius"), "0.5");
  // Each stated value names a tool from one of these three runs.
  expect_stated_values({tools, list, old_list}, table);
}

}  // namespace
}  // namespace qmesprit::testing
