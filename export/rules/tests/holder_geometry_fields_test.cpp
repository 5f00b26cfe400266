// Holder geometry fields: a turning tool's holder dimensions, taken on its holder part's record.
#include <gtest/gtest.h>

#include "export/rules/tests/fixtures/base_tools.h"
#include "export/rules/tests/fixtures/stated_values.h"

namespace qmesprit::testing {
namespace {

// Ten fixtures numbered 4000 to 4009, each changing cells of the holder at position 1. MatchM1
// 66266 gives an inside holder with TurningHolderType 10, AB 0 and D 25, and the two 66459
// fixtures are checked as inside holders.
std::vector<fixture_tool> holder_tools() {
  // holder-adjusted shows the Adj values taking over: AdjZVal 140 gives dimension C 140 instead of
  // 150, and XInfluence -7.5 gives |Xi| 7.5. AdjArcVal 0.4 leaves Ai at the ArcInfluence of 5,
  // while 7.0 in holder-arc-adjusted gives 7.
  return {
      turning_tool("outside-17", L"17", 4000),
      turning_tool("outside-size-null", L"17", 4001).part(1, {{"MatchSize1", {}}}),
      turning_tool("outside-size-rounds-to-0", L"17", 4002).part(1, {{"MatchSize1", 0.4}, {"DMConflict", 25.0}}),
      turning_tool("inside-18", L"18", 4003).part(1, {{"MatchM1", 66266}}),
      turning_tool("inside-long", L"18", 4004).part(1, {{"MatchM1", 66459}, {"UseLength", 40.0}}),
      turning_tool("inside-no-length", L"18", 4005).part(1, {{"MatchM1", 66459}, {"UseLength", 0.0}}),
      turning_tool("outside-size-12.5", L"17", 4006).part(1, {{"MatchSize1", 12.5}}),
      turning_tool("holder-adjusted", L"17", 4007)
          .part(1, {{"XInfluence", -7.5}, {"AdjZVal", 140.0}, {"ArcInfluence", 5.0}, {"AdjArcVal", 0.4}}),
      turning_tool("holder-arc-adjusted", L"17", 4008).part(1, {{"ArcInfluence", 5.0}, {"AdjArcVal", 7.0}}),
      milling_tool("milling", L"3", 4009),
  };
}

// The run with default tool type 23 keeps holder A3 at 32 but leaves TurningHolderType, AB and D
// blank, so A3 is expected even where those three are empty.
TEST(HolderGeometryFields, TheHolderPartGivesItsDimensions) {
  // Holder run with default options over the ten fixtures above.
  const run_result turning = run_tools({"holders", {}, {}}, holder_tools());
  // clang-format off
  const run_result type_23 = run_tools({"type 23", {.run_mode = 1, .omit_comments = false, .default_tool_type = 23}, {}},
                                       {turning_tool("type-23", L"23", 4100)});
  // Both runs are checked against one table. The milling tool is expected as not_ready, not as
  // empty. outside-size-12.5 shows that a fractional MatchSize1 is kept as 12.5 in dimension A.
  expect_stated_values(
      {turning, type_23},
      {
          {"outside-17", "holdergeom:TurningHolderType", "1"},
          {"outside-17", "holdergeom:HolderDimensionAB", "25"},
          {"outside-17", "holdergeom:HolderDimensionD", "0"},
          {"outside-17", "holdergeom:HolderDimensionC", "150"},
          {"outside-17", "holdergeom:HolderA3", "32"},
          {"outside-17", "holdergeom:HolderA4", "95"},
          {"outside-17", "holdergeom:HolderDn", "0"},
          {"outside-17", "holdergeom:HolderG3", "150"},
          {"outside-17", "holdergeom:HolderAbsXi", "20"},
          {"outside-17", "holdergeom:HolderB1", "95"},
          {"outside-17", "holdergeom:HolderB2", "80"},
          {"outside-17", "holdergeom:HolderCRad", "0"},
          {"outside-17", "holdergeom:HolderAi", ""},
          {"outside-17", "holdergeom:HolderDimensionA", "25"},
          // MatchSize1 missing or rounding to 0: the conflict diameter
          {"outside-size-null", "holdergeom:HolderDimensionAB", "32"},
          {"outside-size-rounds-to-0", "holdergeom:HolderDimensionAB", "25"},
          {"inside-18", "holdergeom:TurningHolderType", "10"},
          {"inside-18", "holdergeom:HolderDimensionAB", "0"},
          {"inside-18", "holdergeom:HolderDimensionD", "25"},
          // an inside holder's dimension A: its length G3, else its (zero) dimension AB doubled
          {"inside-long", "holdergeom:HolderDimensionA", "40"},
          {"inside-no-length", "holdergeom:HolderDimensionA", "0"},
          {"outside-size-12.5", "holdergeom:HolderDimensionA", "12.5"},
          {"holder-adjusted", "holdergeom:HolderAbsXi", "7.5"},
          {"holder-adjusted", "holdergeom:HolderDimensionC", "140"},
          // an adjusted angle that rounds to 0 counts as none
          {"holder-adjusted", "holdergeom:HolderAi", "5"},
          {"holder-arc-adjusted", "holdergeom:HolderAi", "7"},
          {"type-23", "holdergeom:TurningHolderType", ""},
          {"type-23", "holdergeom:HolderDimensionAB", ""},
          {"type-23", "holdergeom:HolderDimensionD", ""},
          {"type-23", "holdergeom:HolderA3", "32"},
          // only turning tools have holder geometry
          {"milling", "holdergeom:TurningHolderType", not_ready},
          {"milling", "holdergeom:HolderA3", not_ready},
      });
  // clang-format on
}

}  // namespace
}  // namespace qmesprit::testing
