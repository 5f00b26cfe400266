// Cutting-data columns: one row per cutting-data record.
#include <gtest/gtest.h>

#include "export/rules/tests/fixtures/base_tools.h"
#include "export/rules/tests/fixtures/stated_values.h"

namespace qmesprit::testing {
namespace {

// The header of each feed tool's single cutting-data record: description, quality, DMC and the fz
// value that ends up as Feed/fl.
const header feed_columns{"mc_Description", "mc_Quality", "DMC", "cd_fz"};

// A milling tool with the mask and teeth given and one cutting-data record of fz 0.2.
fixture_tool feed(std::string name, int mask, const cell& teeth) {
  return milling_tool(std::move(name), L"3", 7500)
      .mask(mask, L"EML")
      .part(2, {{"Teeth", teeth}})
      .cutting(feed_columns, {{L"Alloyed steel", L"hardened", L"1.7225", 0.2}});
}

// The five feed tools differ only in mask and teeth. Their expected Feed/fl. values show when fz
// is divided by the teeth. With mask 5 or 6 and 4 teeth, 0.2 / 4 gives 0.05. Mask 7, 0 teeth or
// NULL teeth keep 0.2. In three-records, cd_Metric true gives units "inch", while false and the
// all-empty third record give "metric".
std::vector<fixture_tool> cutting_data_tools() {
  // clang-format off
  return {
      feed("mask-5-teeth-4", 5, 4),
      feed("mask-6-teeth-4", 6, 4),
      feed("mask-5-teeth-0", 5, 0),
      feed("mask-5-teeth-null", 5, {}),
      feed("mask-7-teeth-4", 7, 4),
      drill("three-records", 7501)
          .with({{"Tool Name", L"Drill"}})
          .mask(1, L"TW2")
          .cutting({"mc_Description", "mc_Quality", "DMC", "Mat1", "Mat2", "Mat3", "cd_Metric", "cd_fz", "cd_Rem"},
                   {{L"Unalloyed steel", L"annealed", L"220", L"1.0503", L"C45", L"XC45", true, 0.2, L"wet"},
                    {L"Stainless steel", L"annealed", L"1.4301", L"1.4301", L"X5CrNi18-10", L"Z7CN18-09", false, 0.1, {}},
                    {{}, {}, {}, {}, {}, {}, {}, {}, {}}}),
      drill("short-names", 7502).with({{"Tool Name", L"AB"}}).mask(1, L"Z"),
      drill("no-cutting-data", 7503).cutting({}, {}),
  };
  // clang-format on
}

// Condition joins quality and DMC as "quality {DMC}", so the empty third record gives " {}".
// CalcStyle joins the tool name, cut to three letters, with the mask text. "Drill" and TW2 give
// "Dri-TW2", while "AB" and Z give "AB-Z".
TEST(CuttingDataColumns, StatedValues) {
  // One run exports all eight tools, so each expected value below is picked out by tool name and
  // field.
  const run_result run = run_tools({"cutting data", {}, {}}, cutting_data_tools());
  // clang-format off
  expect_stated_values(
      {run},
      {
          {"three-records", "kb1:Standard", "Quillmark CC"},
          {"three-records", "kb1:Esprit-Class", "Unalloyed steel"},
          {"three-records", "kb1:Esprit-Condition", "annealed {220}"},
          {"three-records", "kb1:Esprit-Operation", "Any"},
          {"three-records", "kb1:Tool", "7501"},
          {"three-records", "kb1:Esprit-Mat1", "1.0503"},
          {"three-records", "kb1:Esprit-Mat2", "C45"},
          {"three-records", "kb1:Esprit-Mat3", "XC45"},
          {"three-records", "kb1:units", "inch"},
          {"three-records", "kb1:CalcStyle", "Dri-TW2"},
          {"three-records", "kb1:pitch", "0"},
          {"three-records", "kb1:Feed/fl.", "0.2"},
          {"three-records", "kb1:Comment", "wet"},
          {"three-records", "kb2:Esprit-Class", "Stainless steel"},
          {"three-records", "kb2:Esprit-Condition", "annealed {1.4301}"},
          {"three-records", "kb2:Esprit-Mat2", "X5CrNi18-10"},
          {"three-records", "kb2:units", "metric"},
          {"three-records", "kb2:Tool", "7501"},
          {"three-records", "kb2:CalcStyle", "Dri-TW2"},
          {"three-records", "kb2:Comment", ""},
          {"three-records", "kb3:Esprit-Class", ""},
          {"three-records", "kb3:Esprit-Condition", " {}"},
          {"three-records", "kb3:units", "metric"},
          {"three-records", "kb3:Standard", "Quillmark CC"},
          {"short-names", "kb1:CalcStyle", "AB-Z"},
          {"short-names", "kb1:Diam.", "10"},
          {"short-names", "kb1:ae", ""},
          {"short-names", "kb1:ZDepth", "30"},
          {"short-names", "kb1:Flutes", "2"},
          {"short-names", "kb1:Vc", "80"},
          {"short-names", "kb1:Comment", "dry"},
          {"mask-5-teeth-4", "kb1:Feed/fl.", "0.05"},
          {"mask-6-teeth-4", "kb1:Feed/fl.", "0.05"},
          {"mask-5-teeth-0", "kb1:Feed/fl.", "0.2"},
          {"mask-5-teeth-null", "kb1:Feed/fl.", "0.2"},
          {"mask-7-teeth-4", "kb1:Feed/fl.", "0.2"},
      });
  // clang-format on
  EXPECT_EQ(run.tool("three-records").cutting_data_rows, 3);
  // Every record of three-records is a row, the all-empty one included. An empty cutting table
  // gives none.
  EXPECT_EQ(run.tool("no-cutting-data").cutting_data_rows, 0);
}

TEST(CuttingDataColumns, AToolWithoutCuttingDataWritesNoRow) {
  // With only a tool that has no cutting data, the tool is still exported but the cutting-data
  // file stays empty.
  const run_result run = run_tools({"no cutting data", {}, {}}, {drill("no-cutting-data", 7503).cutting({}, {})});
  EXPECT_TRUE(run.tool("no-cutting-data").exported());
  EXPECT_EQ(run.cutting_data_file, "");
}

}  // namespace
}  // namespace qmesprit::testing
