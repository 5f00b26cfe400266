// Influence fields: shifts and angles summed by the left-to-right walk.
#include <gtest/gtest.h>

#include "export/rules/tests/fixtures/base_tools.h"
#include "export/rules/tests/fixtures/stated_values.h"

namespace qmesprit::testing {
namespace {

// One part that names and cuts, with the given influences.
fixture_tool one_part(std::string name, int number, const cells& influences) {
  // Dropping part 1 leaves part 2 as the only component, so it alone both names and cuts.
  fixture_tool tool = milling_tool(std::move(name), L"3", number).without_part(1);
  // Both shifts are nulled first, so any influence the caller leaves out is null instead of a
  // fixture default.
  tool.part(2, {{"XInfluence", {}}, {"ZInfluence", {}}});
  // The second call on the same position sets only the caller's cells on top of the nulled ones.
  return tool.part(2, influences);
}

// In quarter-turn, part 1 turns by 90 with X 10, and part 2's X 5 then lands on Z. This gives
// ToolShiftX 10 and ToolShiftZ -5, and a measure-point row placed between them changes none of
// these values.
std::vector<fixture_tool> influence_tools() {
  // Column order for the rows passed to parts(); an empty cell in a row is a null value.
  const header columns{"Pos", "MaskNr", "NameGiving", "Cutter", "MeasurePoint", "DMC", "XInfluence", "ArcInfluence"};
  // In one-component, the single part gives SumArcInfluence 30 while CurSumArcInfluence stays 0,
  // and its X 10 and Z 2 become the shifts directly.
  return {
      one_part("one-component", 2000, {{"XInfluence", 10.0}, {"ZInfluence", 2.0}, {"ArcInfluence", 30.0}}),
      milling_tool("quarter-turn", L"3", 2001)
          .parts(columns, {{1, 8, false, false, false, 32.0, 10.0, 90.0}, {2, 5, true, true, false, 12.0, 5.0, {}}}),
      milling_tool("measure-point-between", L"3", 2002)
          .parts(columns, {{1, 8, false, false, false, 32.0, 10.0, 90.0},
                           {2, 8, false, false, true, 32.0, 100.0, 45.0},
                           {3, 5, true, true, false, 12.0, 5.0, {}}}),
      milling_tool("only-measure-points", L"3", 2003)
          .parts(columns, {{1, 8, false, false, true, 32.0, 10.0, 90.0}, {2, 5, true, true, true, 12.0, 5.0, {}}}),
      milling_tool("no-components", L"3", 2004).without_part(1).without_part(2),
      one_part("adjusted-x", 2005, {{"XInfluence", 10.0}, {"AdjXVal", 4.0}}),
      one_part("adjusted-x-null", 2006, {{"XInfluence", 10.0}, {"AdjXVal", {}}}),
      // the holder's own angle does not turn a turning tool; its shifts count
      turning_tool("turning-holder-angle", L"17", 2007).part(1, {{"ArcInfluence", 45.0}}),
  };
}

// AdjXVal 4 replaces XInfluence 10 as CurXInfluence, while a null AdjXVal keeps 10. A tool whose
// parts are all measure points, or that has no parts at all, gets not_ready for the walk's fields.
TEST(InfluenceFields, TheWalkSumsShiftsAndAngles) {
  // clang-format off
  expect_stated_values(
      {run_tools({"influence", {}, {}}, influence_tools())},
      {
          {"one-component", "influence:CurSumArcInfluence", "0"},
          {"one-component", "influence:ToolShiftX", "10"},
          {"one-component", "influence:ToolShiftZ", "2"},
          {"one-component", "influence:SumArcInfluence", "30"},
          {"quarter-turn", "influence:CurSumArcInfluence", "90"},
          // cos(90 degrees) with the rules' pi is about -1.04e-13, not 0
          {"quarter-turn", "influence:CurXChange", "-5.18168e-013"},
          {"quarter-turn", "influence:ToolShiftX", "10"},
          {"quarter-turn", "influence:ToolShiftZ", "-5"},
          {"quarter-turn", "influence:SumArcInfluence", "90"},
          // the measure point changes nothing: the values of the quarter turn
          {"measure-point-between", "influence:CurSumArcInfluence", "90"},
          {"measure-point-between", "influence:ToolShiftX", "10"},
          {"measure-point-between", "influence:ToolShiftZ", "-5"},
          {"measure-point-between", "influence:SumArcInfluence", "90"},
          {"only-measure-points", "influence:ToolShiftX", not_ready},
          {"only-measure-points", "influence:SumArcInfluence", not_ready},
          {"no-components", "influence:CurSumArcInfluence", not_ready},
          {"no-components", "influence:ToolShiftZ", not_ready},
          {"adjusted-x", "influence:CurXInfluence", "4"},
          {"adjusted-x-null", "influence:CurXInfluence", "10"},
          {"turning-holder-angle", "influence:SumArcInfluence", "0"},
          {"turning-holder-angle", "influence:ToolShiftX", "-19.5"},
          {"turning-holder-angle", "influence:ToolShiftZ", "151"},
      });
  // clang-format on
}

}  // namespace
}  // namespace qmesprit::testing
