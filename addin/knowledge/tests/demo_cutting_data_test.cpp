// The demo machines' cutting data as the real export program writes it, imported into the
// knowledge base of a document that holds the exported tools.
#include <gtest/gtest.h>

#include <sstream>

#include "addin/knowledge/knowledge_base_import.h"
#include "addin/knowledge/tests/knowledge_test_support.h"
#include "data/quillmark/quillmark_builder.h"
#include "platform/process/process.h"
#include "platform/text/text.h"

namespace addin {
namespace {

namespace fs = std::filesystem;

// Part-material names as material_name builds them from each record's three designations, with the
// padding the material-name test shows.
const std::wstring c45 = L"1.0503     | C45                  | XC45";
const std::wstring x5crni = L"1.4301     | X5CrNi18-10          | Z7CN18-09";
const std::wstring crmo4 = L"1.7225     | 42CrMo4              | 42CD4";
const std::wstring almg = L"3.3547     | AlMg4.5Mn            | A-G4.5MC";

// Each test gets a freshly built database for the export program under the host's folder, an empty
// registry folder, and a new document to receive the tools.
class DemoCuttingData : public ::testing::Test, protected testing::knowledge_environment {
 protected:
  DemoCuttingData() : database_(data::build_quillmark(host_.folder() / "db")) {
    fs::create_directories(host_.folder() / "export-registry");
    host_.new_document();
  }

  // Has the export program write the machine's tool file and cutting-data file into the export
  // folder, and adds the tools of the tool file to the document, by their style and ToolID.
  void export_machine(int machine) {
    // clang-format off
    const std::vector<std::string> argv{QM_BIN_DIR "/QM-Esprit-Interface", "/QuillmarkAppPath",
                                        database_.front_end.string(),      "/M",
                                        std::to_string(machine),           "/OutputPath",
                                        export_folder().string(),          "/SkipShapeGen",
                                        "/q"};
    // clang-format on
    platform::process::start_options start;
    // The export program gets the test's own registry folder and the headless flag through its
    // environment rather than the process's.
    start.environment = {{"QM_REGISTRY_DIR", (host_.folder() / "export-registry").string()}, {"QM_HEADLESS", "1"}};
    const auto result = platform::process::run_and_wait(argv, start);
    ASSERT_TRUE(result.started) << result.error_text;
    ASSERT_EQ(result.exit_code, 0);

    // Heading lines, empty lines and the FileVersion line are skipped. Of every other line, the
    // second field is the tool's style and the third its ToolID, converted from ANSI.
    std::ifstream tool_file(export_folder() / "QM-Esprit-Export.csv", std::ios::binary);
    for (std::string line; std::getline(tool_file, line);) {
      if (line.empty() || line.front() == '*' || line.starts_with("FileVersion")) continue;
      std::vector<std::string> columns;
      std::istringstream fields(line);
      for (std::string field; std::getline(fields, field, ';');) columns.push_back(field);
      // A row must have at least three fields, or the style and ToolID could not be read from it.
      ASSERT_GT(columns.size(), 2u) << line;
      tools_.push_back(host_.add_tool(std::stol(columns[1]), platform::text::ansi_to_wide(columns[2])));
    }
  }

  // The tool's ToolMaterial names the cutter material of its number.
  std::wstring cutter_material_of(const host::com_ptr<host::ITool>& tool) const {
    // The ToolMaterial parameter holds a cutter material's identifier, and this query turns it
    // back into that material's name.
    const auto names = rows(
        L"select fldName_tblCutterMaterial from tblCutterMaterial "
        L"where fldpkNameIdentifierID_tblCutterMaterial = '" +
        tool->Parameters()->Item(platform::_variant_t(L"ToolMaterial"))->Value().to_text() + L"'");
    // A tool whose identifier matches no row shows "none", which is what a tool without cutting
    // data keeps.
    return tool->ToolID() + L" -> " + (names.empty() ? L"none" : names.front());
  }

  data::quillmark_files database_;
  std::vector<host::com_ptr<host::ITool>> tools_;
};

TEST_F(DemoCuttingData, TheMachinesCuttingDataLandInTheKnowledgeBaseOnce) {
  export_machine(1);
  // An empty message list after the import means no record was passed over and the import did not
  // fail.
  EXPECT_TRUE(testing::texts_of(boxes_).empty());
  ImportKnowledgeBase(state_);
  EXPECT_TRUE(testing::texts_of(boxes_).empty());
  // Six rows in file order. A value such as 0.0166667 shows the feed as the knowledge base gives
  // it back.
  const std::vector<std::wstring> machine1{
      L"Quillmark CC|Unalloyed steel|annealed {1.0503}|Any|1001|" + c45 +
          L"|8.5|42.5|110|0.18|0|0|0|0|1|Through coolant 40 bar",
      L"Quillmark CC|Stainless steel|annealed {1.4301}|Any|1001|" + x5crni + L"|8.5|42.5|60|0.12|0|0|0|0|1|",
      L"Quillmark CC|Unalloyed steel|annealed {1.0503}|Any|1002|" + c45 + L"|12|12|180|0.015|0|0|0|0|1|Roughing",
      L"Quillmark CC|Alloyed steel|hardened and tempered {1.7225}|Any|1002|" + crmo4 +
          L"|12|24|140|0.01|0|0|0|0|1|Finishing",
      L"Quillmark CC|Aluminium alloy|wrought {3.3547}|Any|1002|" + almg + L"|12|18|600|0.025|0|0|0|0|1|",
      L"Quillmark CC|Unalloyed steel|annealed {1.0503}|Any|1003|" + c45 +
          L"|7.6|15|90|0.0166667|0|0|0|0|1|Climb milling"};
  EXPECT_EQ(speed_feed_rows(), machine1);
  std::vector<std::wstring> materials;
  for (const auto& tool : tools_) materials.push_back(cutter_material_of(tool));
  // Each tool carrying a record's number points at the cutter material named after that number.
  // Tool 1004 has no record, so its ToolMaterial matches no row.
  EXPECT_EQ(materials,
            (std::vector<std::wstring>{L"Drill D8.5 carbide #1001 -> 1001", L"End mill D12 Z4 #1002 -> 1002",
                                       L"Thread mill M10x1.5 #1003 -> 1003", L"End mill D6 Z3 #1004 -> none"}));

  const auto first = snapshot();
  ImportKnowledgeBase(state_);
  // Records are found by name and key, so importing the same file again must leave every table as
  // it was.
  EXPECT_EQ(snapshot(), first) << "a second import changes nothing";

  // The lathe's cutting data find the standard, classes, conditions and materials there already.
  export_machine(2);
  ImportKnowledgeBase(state_);
  EXPECT_TRUE(testing::texts_of(boxes_).empty());
  const auto both = speed_feed_rows();
  // Twelve rows: the first machine's six unchanged and in place, then the second machine's after
  // them.
  ASSERT_EQ(both.size(), 12u);
  EXPECT_EQ(std::vector<std::wstring>(both.begin(), both.begin() + 6), machine1);
  EXPECT_EQ(both[6], L"Quillmark CC|Unalloyed steel|annealed {1.0503}|Any|2001|" + c45 + L"|0|2.5|220|0.25|0|0|0|0|1|");
  // One standard, four part materials and four groups are shared by both exports. There are eight
  // cutter materials, one per tool number seen.
  EXPECT_EQ(count(L"tblPartMaterialStandard"), 1u);
  EXPECT_EQ(count(L"tblPartMaterial"), 4u);
  EXPECT_EQ(count(L"tblPartMaterialGroup"), 4u);
  EXPECT_EQ(count(L"tblCutterMaterial"), 8u);
  // The last tool added comes from the second export and must point at the material named after
  // its own number.
  EXPECT_EQ(cutter_material_of(tools_.back()), L"Threading tool inside 11IR #2005 -> 2005");
}

}  // namespace
}  // namespace addin
