// The golden tools through the system's rule tables, compared byte for byte with the files in
// export/rules/tests/golden/: one file per group of fields with a line per rule row, the tools'
// outcomes, and the tool and cutting-data files of each run. A difference is reported by field,
// rule row and tool, or by file line and column name.
//
// To accept a deliberate change of the output, run the suite with QM_UPDATE_GOLDEN=1: the golden
// files are then rewritten from this build's output (and the test passes). Review the diff before
// committing it; the stated values below hold whatever the golden files say.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>

#include "export/rules/tests/fixtures/golden_report.h"
#include "export/rules/tests/fixtures/golden_tools.h"
#include "export/rules/tests/fixtures/stated_values.h"

namespace qmesprit::testing {
namespace {

namespace fs = std::filesystem;

TEST(GoldenFiles, TheGoldenToolsWriteTheirGoldenFiles) {
  std::set<std::string> names;
  for (const golden_file& file : golden_files(golden_results())) {
    names.insert(file.name);
    expect_golden_file(golden_folder(), file);
  }
  for (const fs::directory_entry& entry : fs::directory_iterator(golden_folder())) {
    const std::string name = entry.path().filename().string();
    if (entry.is_regular_file() && name != ".gitattributes" && !names.contains(name))
      ADD_FAILURE() << entry.path() << " is no golden file any more";
  }
}

TEST(GoldenFiles, EveryRuleRowHasAGoldenTool) {
  EXPECT_EQ(rule_rows_without_a_tool(golden_results()), std::vector<std::string>{});
  // the machine run alone leaves most rows without a tool
  const std::vector<std::string> machine_only = rule_rows_without_a_tool({golden_results()[2]});
  EXPECT_NE(std::find(machine_only.begin(), machine_only.end(), "tool:HolderStyle [15, 17]"), machine_only.end());
}

// The comparison names what differs.
TEST(GoldenFiles, DifferencesNameTheirColumn) {
  const std::string header = "* Tool Style;Operation;ToolID\r\n";
  EXPECT_EQ(
      describe_differences("x.QM-Esprit-Export.csv", header + "2;156;Drill #1;\r\n", header + "2;156;Drill #1;\r\n"),
      std::vector<std::string>{});
  EXPECT_EQ(
      describe_differences("x.QM-Esprit-Export.csv", header + "2;156;Drill #1;\r\n", header + "3;159;Drill #1;\r\n"),
      (std::vector<std::string>{
          "x.QM-Esprit-Export.csv line 2 (tool Drill #1), column Tool Style: expected \"2\", written \"3\"",
          "x.QM-Esprit-Export.csv line 2 (tool Drill #1), column Operation: expected \"156\", written \"159\""}));
  EXPECT_EQ(
      describe_differences("a.txt", "# a\nToolTip [2, 3]: d=3.0043 | e=1\n", "# a\nToolTip [2, 3]: d=3.0042 | f=1\n"),
      (std::vector<std::string>{"a.txt, ToolTip [2, 3], tool d: expected \"3.0043\", written \"3.0042\"",
                                "a.txt, ToolTip [2, 3], tool e: no value written (expected \"1\")",
                                "a.txt, ToolTip [2, 3], tool f: unexpected \"1\""}));
  EXPECT_FALSE(describe_differences("y.QM-Esprit-KB-Integration.csv", "a;b;\r\n", "a;b;\n").empty());
}

// Worked examples of the rule tables on golden tools, so that a golden file accepted by
// mistake cannot hide a change of them.
TEST(GoldenFiles, StatedValuesOfTheGoldenTools) {
  const std::string rejected = "rejected: ";
  expect_stated_values(
      golden_results(),
      {
          {"drill-118", "ToolTip", "3.0043"},
          {"drill-118", "ToolAngle", "118"},
          {"drill-118", "Tool Style", "2"},
          {"drill-118", "Operation", "156"},
          {"drill-118", "ToolID", "Solid drill 10 #101"},
          {"drill-point-null", "ToolTip", "22.6851"},
          {"drill-point-null", "ToolAngle", "180"},
          {"drill-point-180", "ToolTip", "-0.0000"},
          {"step-drill-standard", "TipDepth", "21.9957"},
          {"drill-3-shank-nose", "ToolTip", "2"},
          {"thread-mill-4", "Pitch", "0.8"},
          {"thread-tool-20", "ThreadPerUnit", "0.666667"},
          {"thread-tool-20", "Pitch", "12"},
          {"mill-13", "ToolAngle", "30"},
          {"mill-7", "ToolAngle", "20"},
          {"mill-6", "ToolAngle", "5"},
          {"mill-10", "ToolDiameter", "12"},
          {"unknown-type-14", "Tool Style", "1"},
          {"unknown-type-14", "Operation", "155"},
          {"unknown-type-14", "Comment", "Tool class without an ESPRIT tool type, exported as type 1"},
          {"turn-16-style-20", "HolderStyle", "20"},
          {"turn-16-style-16", "HolderStyle", "16"},
          {"turn-16-style-24", "HolderStyle", "24"},
          {"turn-16-style-9", "HolderStyle", "9"},
          {"turn-16-style-3", "HolderStyle", "3"},
          {"turn-16-style-18", "HolderStyle", "18"},
          {"turn-16-style-37", "HolderStyle", "37"},
          {"turn-16-style-45", "HolderStyle", "45"},
          {"turn-16-style-45", "ReliefAngle", "30"},
          {"turn-15", "ToolAngle", "85"},
          {"turn-19", "InsertShape", "15"},
          {"turn-16-insert-warning", "InsertShape", "0"},
          {"turn-16-insert-warning", "warnings",
           "Tool 148: the insert (tool angle 35, cutting length 8, nose 2) fits no insert shape; it is exported with "
           "insert shape 0."},
          {"reject-no-cutter", "outcome", rejected + "The tool has no cutting component."},
          {"reject-no-naming", "outcome", rejected + "The tool has no naming component."},
          {"reject-turning-without-holder", "outcome",
           rejected + "The turning tool has no holder component below its cutting component."},
          {"reject-orientation", "outcome", rejected + "Unknown tool orientation ''."},
          {"reject-holder-a3", "outcome", rejected + "The holder has no nose length A3."},
          {"reject-holder-g3", "outcome", rejected + "The holder has no length G3."},
          {"reject-holder-a4-small", "outcome", rejected + "Holder angle A4 9.5 is below 10 degrees."},
          {"reject-holder-a4-big", "outcome", rejected + "Holder angle A4 180.5 is above 180 degrees."},
          {"reject-holder-b2", "outcome", rejected + "Holder angle B2 200 is above 180 degrees."},
          {"feed-mask-5", "kb1:Feed/fl.", "0.05"},
          {"feed-mask-5", "kb1:Esprit-Condition", "annealed {220}"},
          {"feed-mask-5", "kb2:units", "inch"},
          {"feed-mask-6-no-teeth", "kb1:Feed/fl.", "0.08"},
          {"feed-mask-7", "kb1:Feed/fl.", "0.08"},
          {"list-turn-17", "ToolNumber", "11"},
          {"list-turn-17", "StationID", "3"},
          {"list-turn-17", "Orientation", "3"},
          {"list-turn-17", "Comment", "Turning tool 25 - CNMG - P25 - \"UserModel=170"},
          {"list-turn-17", "UserModelFlag", "1"},
          {"list-mill-station-0", "StationID", "12"},
          {"list-mill-station-0", "MachineName", "No machine linked"},
          {"list-mill-station-0", "Orientation", "Z+"},
          {"list-drill", "CustomSetting6", "4H"},
          {"list-drill", "Orientation", "4H"},
          {"list-drill", "MountingOrientation", "4H"},
          {"machine-drill", "ToolNumber", "12"},
          {"machine-mill-no-tag", "ToolNumber", ""},
          {"machine-mill-no-tag", "MachineName", "No machine linked"},
          {"machine-drill", "UserModelFlag", "0"},
          {"type-23", "Tool Style", "23"},
          {"type-23", "Operation", "0"},
          {"type-23", "component:TurningToolType", ""},
          {"type-22-as-23", "Tool Style", "23"},
      });
}

}  // namespace
}  // namespace qmesprit::testing
