// Component fields: what the right-to-left walk finds in the tool's parts.
#include <gtest/gtest.h>

#include "export/rules/tests/fixtures/base_tools.h"
#include "export/rules/tests/fixtures/stated_values.h"

namespace qmesprit::testing {
namespace {

// Tools for one run: each starts from a base drill or turning tool and changes cells of the part
// at a given position, or replaces the whole part list; the name is the row key of the
// expectations below.
std::vector<fixture_tool> walk_tools() {
  // One type-17 turning tool copied under several names with `named`, so each variant differs only
  // in the cells it sets.
  const fixture_tool turning = turning_tool("turning", L"17", 3000);
  // clang-format off
  return {
      drill("drill", 1000),
      drill("no-naming", 1001).part(2, {{"NameGiving", false}}),
      drill("two-cutters", 1002).part(3, {{"MaskNr", 1}, {"Cutter", true}, {"DMC", 8.0}}),
      drill("holder-by-conflict", 1003).part(1, {{"DMC", 0.0}, {"DMConflict", 40.0}}),
      drill("neck-relative", 1004).part(2, {{"NeckDia", -1.5}, {"AdjDMVal", 10.0}}),
      drill("neck-none", 1005).part(2, {{"NeckDia", 0.0}, {"DMConflict", 0.0}, {"DMC", 12.0}}),
      drill("shank-relative", 1006).part(2, {{"NeckDia", -6.0}, {"DMC", 10.0}}),
      drill("diameter-skips", 1007)
          .parts({"Pos", "MaskNr", "NameGiving", "Cutter", "MeasurePoint", "DMC"},
                 {{5, 12, true, true, false, 22.0},
                  {4, 11, false, false, false, 20.0},
                  {3, 5, false, false, true, 18.0},
                  {2, 16, false, false, false, 16.0},
                  {1, 5, false, false, false, 12.0}}),
      fixture_tool("type-11-adjusted", L"11", 1008)
          .parts({"Pos", "MaskNr", "NameGiving", "Cutter", "DMC", "AdjDMVal"},
                 {{2, 11, true, true, 20.0, 0.4}, {1, 11, false, false, 20.0, 6.0}}),
      drill("lowest-mask-null", 1009).part(1, {{"MaskNr", {}}}),
      turning.named("outside-by-code"),
      turning.named("inside-by-code").part(1, {{"MatchM1", 66459}}),
      turning.named("inside-by-diameters").part(1, {{"MatchM1", 0}, {"DMMin", 5.0}, {"DMMax", 0.0}}),
      turning.named("axial").part(1, {{"MatchM1", {}}, {"DMMin", 5.0}, {"DMMax", 8.0}}),
      turning.named("outside-by-diameters").part(1, {{"MatchM1", {}}, {"DMMin", 0.0}}),
      // the insert below its holder
      turning.named("holder-above-cutter")
          .parts({"Pos", "MaskNr", "NameGiving", "Cutter"}, {{2, 15, true, false}, {1, 2, false, true}}),
      turning_tool("width-from-nose", L"19", 3001).part(2, {{"ZNose", 4.0}, {"Length", 4.0}}),
      turning_tool("width-from-length", L"19", 3002).part(2, {{"ZNose", 4.0}, {"Length", 4.6}}),
      turning_tool("width-fits-nose", L"19", 3003).part(2, {{"ZNose", 4.0}, {"Length", 4.6188}}),
  };
  // clang-format on
}

// Traced from the tools: "two-cutters" also marks position 3 as a cutter and CuttingPos is 3;
// "diameter-skips" lists positions 5 down to 1 and the tool diameter comes from position 1 (12),
// the holder diameter from position 3 (18); "neck-relative" with NeckDia -1.5 on a 10 diameter
// gives 7, "shank-relative" with -6 gives -2; for type 19 with ZNose 4 a Length of 4 gives a width
// of 4.6188, a Length of 4.6 gives 4.6.
TEST(ComponentFields, TheWalkFindsThePartsOfTheTool) {
  // Both runs go to one expectation list, so each row's tool name is looked up across them;
  // "type-22" exists only in the second run, whose settings set run mode 1 and the default tool
  // type 22.
  const run_result walk = run_tools({"walk", {}, {}}, walk_tools());
  // Types 22 to 24 have no style and only come in as DefaultToolType.
  const run_result type_22 =
      run_tools({"type 22", {.run_mode = 1, .omit_comments = false, .default_tool_type = 22}, {}},
                {turning_tool("type-22", L"22", 3100)});
  // clang-format off
  expect_stated_values(
      {walk, type_22},
      {
          {"drill", "component:NamingPos", "2"},
          {"drill", "component:CuttingPos", "2"},
          {"drill", "component:HolderPos", ""},
          {"drill", "component:HolderDiameter", "63"},
          {"drill", "component:NamingTeeth", "2"},
          {"drill", "component:ShankDiameterPrePrecalc", "10"},
          {"drill", "component:ToolDiameter", "10"},
          {"drill", "component:ShankDiameterPrecalc", "10"},
          {"drill", "component:TurningToolType", ""},
          {"drill", "component:InsertWidthPreCalc", ""},
          {"drill", "component:LastMaskNr", "9"},
          // without a naming part nothing that waits for it gets a value
          {"no-naming", "component:NamingPos", not_ready},
          {"no-naming", "component:NamingTeeth", not_ready},
          {"no-naming", "component:ShankDiameterPrePrecalc", not_ready},
          {"no-naming", "component:HolderDiameter", not_ready},
          {"no-naming", "component:ShankDiameterPrecalc", not_ready},
          {"no-naming", "component:CuttingPos", "2"},
          // of two cutting parts the higher one
          {"two-cutters", "component:CuttingPos", "3"},
          {"holder-by-conflict", "component:HolderDiameter", "40"},
          {"neck-relative", "component:ShankDiameterPrePrecalc", "7"},
          {"neck-none", "component:ShankDiameterPrePrecalc", "12"},
          {"shank-relative", "component:ShankDiameterPrePrecalc", "-2"},
          {"shank-relative", "component:ToolDiameter", "10"},
          {"shank-relative", "component:ShankDiameterPrecalc", "8"},
          // masks 11, 12 and from 16 on, and measure points, give no tool diameter
          {"diameter-skips", "component:ToolDiameter", "12"},
          {"diameter-skips", "component:HolderDiameter", "18"},
          // type 11: the first positive adjusted diameter; 0.4 rounds to 0
          {"type-11-adjusted", "component:ToolDiameter", "6"},
          {"lowest-mask-null", "component:LastMaskNr", ""},
          {"outside-by-code", "component:HolderPos", "1"},
          {"outside-by-code", "component:TurningToolType", "outside"},
          {"inside-by-code", "component:TurningToolType", "inside"},
          {"inside-by-diameters", "component:TurningToolType", "inside"},
          {"axial", "component:TurningToolType", "axial"},
          {"outside-by-diameters", "component:TurningToolType", "outside"},
          // a holder above the cutting part is no holder
          {"holder-above-cutter", "component:HolderPos", not_ready},
          {"holder-above-cutter", "component:TurningToolType", not_ready},
          {"type-22", "component:HolderPos", "1"},
          {"type-22", "component:TurningToolType", ""},
          {"width-from-nose", "component:InsertWidthPreCalc", "4.6188"},
          {"width-from-length", "component:InsertWidthPreCalc", "4.6"},
          {"width-fits-nose", "component:InsertWidthPreCalc", "4.6188"},
      });
  // clang-format on
}

}  // namespace
}  // namespace qmesprit::testing
