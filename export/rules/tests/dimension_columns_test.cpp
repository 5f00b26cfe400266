// Dimension columns (22-42).
#include <gtest/gtest.h>

#include "export/rules/tests/fixtures/base_tools.h"
#include "export/rules/tests/fixtures/stated_values.h"

namespace qmesprit::testing {
namespace {

// Drills with a changed body (at position 2), milling tools with a changed cutter (at position 2).
fixture_tool drill_with(std::string name, const wchar_t* type, const cells& body) {
  // Sets the type text of the base drill and then overrides cells of its part at position 2; every
  // drill variant here shares the number 1100.
  return drill(std::move(name), 1100).type(type).part(2, body);
}
fixture_tool mill_with(std::string name, const wchar_t* type, const cells& cutter) {
  // Milling variants likewise change the part at position 2 and share the number 1200.
  return milling_tool(std::move(name), type, 1200).part(2, cutter);
}

// Tools for one run in tool mode; each changes one input so that its rows below show one rule.
std::vector<fixture_tool> tool_mode_tools() {
  return {
      drill("tip-118", 1100),
      drill_with("tip-140", L"2", {{"CArc", 140.0}}),
      drill_with("tip-depth", L"3", {{"Standard", true}, {"ZNose", 25.0}}),
      drill_with("tip-depth-not-standard", L"3", {{"ZNose", 25.0}}),
      drill_with("tip-angle-null", L"2", {{"CArc", {}}, {"DMC", 8.0}, {"CLength", 30.0}}),
      drill_with("tip-180", L"2", {{"CArc", 180.0}}),
      drill_with("tip-short", L"2", {{"CLength", 2.0}}),
      drill_with("shank-nose", L"3", {{"DMNose", 9.0}}),
      drill("no-holder-part", 1100).without_part(1),
      drill_with("no-diameter", L"2", {{"MeasurePoint", true}}).part(1, {{"MeasurePoint", true}}),
      mill_with("type-13-main-arc-minus-10", L"13", {{"CMainArc", -10.0}}),
      mill_with("type-13-main-arc-15", L"13", {{"CMainArc", 15.0}}),
      mill_with("type-13-main-arc-60", L"13", {{"CMainArc", 60.0}}),
      mill_with("type-13-main-arc-120", L"13", {{"CMainArc", 120.0}}),
      mill_with("type-7-free-arc-200", L"7", {{"CFreeArc", 200.0}}),
      mill_with("type-7-free-arc-170", L"7", {{"CFreeArc", 170.0}}),
      mill_with("type-6", L"6", {}),
      turning_tool("type-15", L"15", 1300),
      turning_tool("type-17", L"17", 1300),
      mill_with("type-20", L"20", {{"DMMin", 0.0}, {"DMMax", 12.0}}),
      mill_with("type-10-nose-larger", L"10", {{"DMNose", 12.0}, {"DMC", 10.0}, {"CFreeArc", 3.0}}),
      mill_with("type-10-nose-smaller", L"10", {{"DMNose", 8.0}, {"DMC", 10.0}}),
      mill_with("type-10-no-cutting-diameter", L"10", {{"DMNose", 12.0}, {"DMC", 0.0}}),
      mill_with("type-11-adjusted-0.4", L"11", {{"AdjDMVal", 0.4}}),
      mill_with("type-1-adjusted-0.4", L"1", {{"AdjDMVal", 0.4}}),
      mill_with("type-1", L"1", {}),
      mill_with("type-12", L"12", {}),
      mill_with("type-8", L"8", {}),
      mill_with("type-4-pitch", L"4", {{"CWidth", 0.0}, {"ZMin", 1.25}}),
      mill_with("type-4-zmin-0.5", L"4", {{"CWidth", 0.0}, {"ZMin", 0.5}}),
      mill_with("type-4-zmin-0.4", L"4", {{"CWidth", 0.0}, {"ZMin", 0.4}}),
      mill_with("type-4-width-0.3", L"4", {{"CWidth", 0.3}, {"ZMin", 1.25}}),
      milling_tool("orientation-2h", L"3", 1200).with({{"T_C6", L"2H"}}),
      milling_tool("orientation-unknown", L"3", 1200).with({{"T_C6", L"Z+ "}}),
      milling_tool("orientation-null", L"3", 1200).with({{"T_C6", {}}}),
  };
}

// Two runs: tool mode with default settings, and tool-list mode (run_mode 2), in which Orientation
// comes from the "ToolList Orientation" column instead of T_C6.
TEST(DimensionColumns, StatedValues) {
  const run_result tools = run_tools({"tool mode", {}, {}}, tool_mode_tools());
  const run_result list =
      run_tools({"tool list", {.run_mode = 2}, {}},
                {milling_tool("list-orientation-3", L"3", 1200).with({{"ToolList Orientation", L"3"}}),
                 milling_tool("list-orientation-0", L"3", 1200).with({{"ToolList Orientation", L"0"}}),
                 milling_tool("list-orientation-code", L"3", 1200).with({{"ToolList Orientation", L"1V"}})});
  // The drill tips fit half the diameter over the tangent of half the point angle: 5 / tan 59° =
  // 3.0043 for 118°, 5 / tan 70° = 1.8199 for 140°, and with no angle 4 / tan 10° = 22.6851 for
  // the 8 diameter; a CLength of 2 caps the tip at 2; "tip-depth" gives 25 - 3.0043 = 21.9957,
  // while without Standard TipDepth is ZNose, 25; a free arc of 200 gives an angle of 20 and one
  // of 170 gives 0; in tool mode "2H" becomes 16 and an unknown or empty code becomes 1, while
  // tool-list mode passes "3" and "1V" through and turns "0" into "Z+"; when every part is a
  // measure point the tool is rejected.
  expect_stated_values(
      {tools, list},
      {
          {"tip-118", "ToolTip", "3.0043"},
          {"tip-118", "ToolAngle", "118"},
          {"tip-118", "ToolDiameter", "10"},
          {"tip-118", "ToolLength", "60"},
          {"tip-118", "ShankDiameter", "10"},
          {"tip-118", "HolderDiameter", "63"},
          {"tip-118", "FluteLength", "25"},
          {"tip-118", "OverallLength", "140"},
          {"tip-118", "CornerRadiusType", "2"},
          {"tip-118", "TipDepth", ""},
          {"tip-140", "ToolTip", "1.8199"},
          {"tip-depth", "ToolTip", "3.0043"},
          {"tip-depth", "TipDepth", "21.9957"},
          {"tip-depth-not-standard", "TipDepth", "25"},
          // without a point angle 20 degrees for the tip, 180 for the angle
          {"tip-angle-null", "ToolTip", "22.6851"},
          {"tip-angle-null", "ToolAngle", "180"},
          // the rules' pi is a little larger than pi: the tangent of just past a right angle
          {"tip-180", "ToolTip", "-0.0000"},
          {"tip-short", "ToolTip", "2"},
          {"shank-nose", "ShankDiameter", "9"},
          {"no-holder-part", "HolderDiameter", "10"},
          {"no-diameter", "outcome", "rejected: The tool's components give no value for component:ToolDiameter."},
          {"type-13-main-arc-minus-10", "ToolAngle", "80"},
          {"type-13-main-arc-15", "ToolAngle", "0"},
          {"type-13-main-arc-60", "ToolAngle", "30"},
          {"type-13-main-arc-120", "ToolAngle", "60"},
          {"type-13-main-arc-60", "InnerDiameter", "11.5"},
          {"type-13-main-arc-60", "ToolTip", "26"},
          {"type-13-main-arc-60", "ToolRadius", "0.5"},
          {"type-7-free-arc-200", "ToolAngle", "20"},
          {"type-7-free-arc-170", "ToolAngle", "0"},
          {"type-6", "ToolAngle", "5"},
          {"type-6", "ToolRadius", "0.5"},
          {"type-15", "ToolAngle", "85"},
          {"type-17", "ToolAngle", "85"},
          {"type-17", "ToolLength", ""},
          {"type-17", "ToolDiameter", "0.8"},
          {"type-20", "TaperAngle", "0"},
          {"type-20", "Pitch", "12"},
          {"type-20", "ThreadLength", "26"},
          {"type-20", "ChamferAngle", "0"},
          {"type-10-nose-larger", "ToolDiameter", "12"},
          {"type-10-nose-larger", "TaperAngle", "3"},
          {"type-10-nose-larger", "TipDiameter", "10"},
          {"type-10-nose-smaller", "ToolDiameter", "10"},
          {"type-10-no-cutting-diameter", "ToolDiameter", "12"},
          // 0.4 rounds to the integer 0 for type 11; other types compare it as a real
          {"type-11-adjusted-0.4", "ToolDiameter", "12"},
          {"type-11-adjusted-0.4", "ControlDiameter", "12"},
          {"type-11-adjusted-0.4", "ToolTip", "0"},
          {"type-11-adjusted-0.4", "ChamferAngle", "90"},
          {"type-1-adjusted-0.4", "ToolDiameter", "0.4"},
          {"type-1", "ToolRadius", ""},
          {"type-1", "ToolTip", ""},
          {"type-12", "ToolRadius", "-0.5"},
          {"type-12", "ToolTip", "0.5"},
          {"type-8", "ToolRadius", "0.5"},
          {"type-8", "TaperAngle", "0"},
          {"type-8", "ToolThickness", "26"},
          {"type-4-pitch", "Pitch", "0.8"},
          {"type-4-pitch", "ToolTip", "0"},
          {"type-4-zmin-0.5", "Pitch", "0"},
          {"type-4-zmin-0.4", "Pitch", "0"},
          {"type-4-width-0.3", "Pitch", "0.8"},
          {"tip-118", "Orientation", "1"},
          {"orientation-2h", "Orientation", "16"},
          {"orientation-unknown", "Orientation", "1"},
          {"orientation-null", "Orientation", "1"},
          {"list-orientation-3", "Orientation", "3"},
          {"list-orientation-0", "Orientation", "Z+"},
          {"list-orientation-code", "Orientation", "1V"},
      });
}

}  // namespace
}  // namespace qmesprit::testing
