// Tool check fields: a tool without its cutting, holder or naming part is rejected.
#include <gtest/gtest.h>

#include <algorithm>

#include "export/rules/tests/fixtures/base_tools.h"
#include "export/rules/tests/fixtures/stated_values.h"

namespace qmesprit::testing {
namespace {

const std::string no_cutter = "rejected: The tool has no cutting component.";
const std::string no_holder = "rejected: The turning tool has no holder component below its cutting component.";
const std::string no_naming = "rejected: The tool has no naming component.";

TEST(ToolCheckFields, AToolWithoutItsPartsIsRejected) {
  const run_result run = run_tools(
      {"checks", {}, {}},
      {
          drill("no-cutter-no-naming", 5000).part(2, {{"Cutter", false}, {"NameGiving", false}}),
          drill("no-naming", 5001).part(2, {{"NameGiving", false}}),
          drill("no-components", 5002).without_part(1).without_part(2),
          // the holder's mask 15 gone: no holder below the insert
          turning_tool("turning-without-holder", L"15", 5003).part(1, {{"MaskNr", 9}}),
          turning_tool("turning-without-holder-or-naming", L"15", 5004).part(1, {{"MaskNr", 9}, {"NameGiving", false}}),
          milling_tool("milling-without-holder", L"3", 5005),
          turning_tool("turning", L"15", 5006),
      });
  // clang-format off
  expect_stated_values(
      {run},
      {
          {"no-cutter-no-naming", "outcome", no_cutter},
          {"no-naming", "outcome", no_naming},
          {"no-naming", "toolcheck:cutting_pos_checked", "2"},
          {"no-naming", "toolcheck:holder_pos_checked", ""},
          {"no-components", "outcome", no_cutter},
          {"turning-without-holder", "outcome", no_holder},
          {"turning-without-holder-or-naming", "outcome", no_holder},
          {"milling-without-holder", "toolcheck:holder_pos_checked", ""},
          {"milling-without-holder", "toolcheck:naming_pos_checked", "2"},
          {"turning", "toolcheck:cutting_pos_checked", "2"},
          {"turning", "toolcheck:holder_pos_checked", "1"},
          {"turning", "toolcheck:naming_pos_checked", "1"},
      });
  // clang-format on
  // a rejected tool writes no row; the run goes on with the next tool: three header lines, two rows
  EXPECT_EQ(std::count(run.tool_file.begin(), run.tool_file.end(), '\n'), 5);
  EXPECT_TRUE(run.tool("turning").exported()) << run.tool("turning").outcome;
  EXPECT_TRUE(run.tool("milling-without-holder").exported()) << run.tool("milling-without-holder").outcome;
}

}  // namespace
}  // namespace qmesprit::testing
