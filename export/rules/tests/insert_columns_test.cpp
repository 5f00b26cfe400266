// Insert columns (59-75).
#include <gtest/gtest.h>

#include <cmath>

#include "export/rules/tests/fixtures/base_tools.h"
#include "export/rules/tests/fixtures/stated_values.h"

namespace qmesprit::testing {
namespace {

// Tool type 16: the tool angle is the holder's (the naming part's) angle CArc; the insert is at position 2.
fixture_tool grooving(std::string name, double tool_angle, const cells& insert) {
  // Tool 7100 of type 16: the angle goes on the holder at position 1 and the insert cells on
  // position 2.
  return turning_tool(std::move(name), L"16", 7100).part(1, {{"CArc", tool_angle}}).part(2, insert);
}

// The insert cells go on position 2, and the holder keeps its defaults.
fixture_tool turning_with(std::string name, const wchar_t* type, const cells& insert) {
  return turning_tool(std::move(name), type, 7100).part(2, insert);
}

// Expected InsertShape values: tool angle 90 gives 1, and 60 with nose equal to the cutting length
// of 10 gives 2. Angle 80 gives 3 with length 10 and nose 9.9, and 8 with length 5 and nose 9.
// Angle 35 with length 8 gives 12 for nose 0 and radius 4, and 0 plus a warning for nose 2 and
// radius 1.
std::vector<fixture_tool> insert_tools() {
  // A corner radius of 0.5 gives InsertType 3 and 0.6 gives 0, both on the insert of a type 8 tool
  // and on the holder of a type 16 tool.
  return {
      milling_tool("milling", L"3", 7100),
      milling_tool("type-8", L"8", 7100),
      milling_tool("type-8-radius-0.6", L"8", 7100).part(2, {{"CRadius", 0.6}}),
      grooving("shape-angle-90", 90.0, {}),
      grooving("shape-60-check", 60.0, {{"ZNose", 10.0}, {"CLength", 10.0}}),
      grooving("shape-sine", 80.0, {{"CLength", 10.0}, {"ZNose", 9.9}}),
      grooving("shape-long-nose", 80.0, {{"CLength", 5.0}, {"ZNose", 9.0}}),
      grooving("shape-round", 35.0, {{"CLength", 8.0}, {"ZNose", 0.0}, {"CRadius", 4.0}}),
      grooving("shape-unknown", 35.0, {{"CLength", 8.0}, {"ZNose", 2.0}, {"CRadius", 1.0}}),
      grooving("type-16-holder-radius-0.5", 90.0, {}).part(1, {{"CRadius", 0.5}}),
      grooving("type-16-holder-radius-0.6", 90.0, {}).part(1, {{"CRadius", 0.6}}),
      turning_with("type-15-round", L"15", {{"CLength", 8.0}, {"CRadius", 4.0}}),
      turning_with("type-17-not-round", L"17", {{"CLength", 8.0}, {"CRadius", 1.0}}),
      turning_with("type-17-sense-4", L"17", {{"Sense", 4}}),
      turning_with("type-18", L"18", {}),
      turning_with("type-19", L"19", {{"ZNose", 1.0}, {"Length", 6.0}}),
      // The tools query gives one row per cutting part: the walk measures the width on the highest
      // one, the row's cutting columns are those of the lower one.
      turning_tool("type-19-two-inserts", L"19", 7100)
          .part(3, {{"MaskNr", 2}, {"Cutter", true}, {"ZNose", 3.0 * std::sqrt(3.0)}, {"Length", 6.0}})
          .part(2, {{"ZNose", 1.0}})
          .record_cutting_part(2),
  };
}

TEST(InsertColumns, StatedValues) {
  // A single run with default options over all insert fixtures.
  const run_result run = run_tools({"inserts", {}, {}}, insert_tools());
  std::vector<stated_value> table;
  for (const char* column :
       {"InsertID", "InsertEdgeLength", "InsertType", "InsertThickness", "InsertShape", "InsertTolerance",
        "InsertCrossSectionType", "InsertSize", "InsertHand", "InsertDimensionY", "InsertDimensionX", "InsertComment",
        "ToolFilletRadius", "ToolAngle1", "InsertWidth", "InsertLength", "TouchOffAngle"}) {
    // The milling tool leaves all seventeen insert columns empty.
    table.push_back({"milling", column, ""});
    // type-8 is blank too, except for InsertType, which is expected as 3 below.
    if (std::string(column) != "InsertType") table.push_back({"type-8", column, ""});
  }
  // The expected type 19 widths equal 2·ZNose/√3, so nose 1 gives 1.1547 and nose 3√3 gives 6. In
  // both rows, dimensions X and Y are half the width less 0.5: 0.0773503 and 2.5. Types 15 and 18
  // both expect width 12.7.
  table.insert(
      table.end(),
      {
          // the naming part's corner radius 0.5 rounds to 0
          {"type-8", "InsertType", "3"},
          {"type-8-radius-0.6", "InsertType", "0"},
          {"shape-angle-90", "InsertShape", "1"},
          {"shape-60-check", "InsertShape", "2"},
          {"shape-sine", "InsertShape", "3"},
          {"shape-long-nose", "InsertShape", "8"},
          {"shape-round", "InsertShape", "12"},
          {"shape-unknown", "InsertShape", "0"},
          {"shape-unknown", "outcome", "exported"},
          {"shape-unknown", "warnings",
           "Tool 7100: the insert (tool angle 35, cutting length 8, nose 2) fits no insert shape; it is exported with "
           "insert shape 0."},
          {"shape-round", "warnings", ""},
          {"type-16-holder-radius-0.5", "InsertType", "3"},
          {"type-16-holder-radius-0.6", "InsertType", "0"},
          {"shape-angle-90", "InsertID", "I-12"},
          {"shape-angle-90", "InsertEdgeLength", "12.9"},
          {"shape-angle-90", "InsertThickness", "4.76"},
          {"shape-angle-90", "InsertHand", ""},
          {"shape-angle-90", "InsertSize", ""},
          {"shape-angle-90", "InsertWidth", ""},
          {"shape-angle-90", "InsertTolerance", "0"},
          {"shape-angle-90", "InsertCrossSectionType", "0"},
          {"shape-angle-90", "TouchOffAngle", "0"},
          {"shape-angle-90", "InsertComment", "Insert CNMG - 120408 - P25"},
          {"type-15-round", "InsertShape", "18"},
          {"type-15-round", "InsertType", "2"},
          {"type-15-round", "InsertSize", "12.7"},
          {"type-15-round", "InsertWidth", "12.7"},
          {"type-17-not-round", "InsertShape", "17"},
          {"type-17-not-round", "InsertHand", "2"},
          {"type-17-sense-4", "InsertHand", "1"},
          {"type-18", "InsertShape", "8"},
          {"type-18", "InsertType", "8"},
          {"type-18", "InsertSize", ""},
          {"type-18", "InsertWidth", "12.7"},
          {"type-19", "InsertShape", "15"},
          {"type-19", "InsertWidth", "1.1547"},
          {"type-19", "InsertDimensionY", "0.0773503"},
          {"type-19", "InsertDimensionX", "0.0773503"},
          {"type-19-two-inserts", "InsertWidth", "6"},
          {"type-19-two-inserts", "InsertDimensionY", "2.5"},
          {"type-19-two-inserts", "InsertDimensionX", "2.5"},
          {"type-19", "ToolFilletRadius", ""},
          {"type-19", "ToolAngle1", ""},
          {"type-19", "InsertLength", ""},
      });
  // shape-unknown must still come out exported, with its warning, while shape-round carries no
  // warning.
  expect_stated_values({run}, table);
}

}  // namespace
}  // namespace qmesprit::testing
