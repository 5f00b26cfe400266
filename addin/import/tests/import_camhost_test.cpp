// "Tool from Quillmark" in camhost with the built add-in library: the files the real export program
// writes for the demo machines imported into a document, imported again without a change, a tool
// changed in the database updated in place, and the whole road from the real picker through the
// export program and the shape generator.
#include <gtest/gtest.h>

#include <regex>

#include "addin/import/tests/import_test_support.h"
#include "addin/import/tool_columns.h"
#include "platform/db/session.h"

namespace addin {
namespace {

namespace fs = std::filesystem;
using json = nlohmann::ordered_json;

class ImportInCamhost : public ::testing::Test {
 protected:
  ImportInCamhost() {
    host_.register_server(QM_ADDIN_LIBRARY);
    host_.register_server(QM_SHAPE_LOADER);
    for (const auto& folder : {export_folder(), models_folder()}) fs::create_directories(folder);
  }

  // camhost with the actions, then --report; the import finds its folders in the variables of the
  // host's environment, and the stub picker the demo machine's files.
  testing::camhost_result camhost(const std::vector<std::string>& actions,
                                  const fs::path& install_folder = QM_STUB_PICKER_FOLDER) {
    return testing::run_camhost(QM_CAMHOST, host_, actions,
                                {{"QM_HEADLESS", "1"},
                                 {"QMEspritExportPath", export_folder().string()},
                                 {"QMEspritInstallPath", install_folder.string() + "/"},
                                 {"QMEspritUserModelsPath", models_folder().string()},
                                 {"QM_STUB_TOOL_FILE", (exported_ / "QM-Esprit-Export.csv").string()},
                                 {"QM_STUB_CUTTING_DATA_FILE", (exported_ / "QM-Esprit-KB-Integration.csv").string()}});
  }
  // The demo machine's files as the stub picker's export.
  void export_machine(int machine) { exported_ = testing::export_demo_machine(host_.folder() / "demo", machine); }
  // ... with no tool numbered in the database, as on a machine whose tools no tool list numbers:
  // the export leaves every row's ToolNumber empty.
  void export_machine_without_tool_numbers(int machine) {
    exported_ = testing::export_demo_machine(host_.folder() / "demo", machine, [](const auto& database) {
      platform::db::session::open(platform::db::face::dao, database.back_end, {})
          ->execute(L"UPDATE Tools SET [T-Number] = NULL");
    });
    tool_file::open_file file(exported_ / tool_file::file_name);
    while (const auto row = file.rows().next_row()) EXPECT_EQ((*row)[tool_file::column::tool_number], L"");
  }

  fs::path export_folder() const { return host_.folder() / "export"; }
  fs::path models_folder() const { return host_.folder() / "models"; }
  fs::path document(const char* name) const { return host_.folder() / name; }
  json saved(const char* name) const { return json::parse(testing::read_bytes(document(name))); }
  static void expect_in(const std::string& report, const std::vector<std::string>& lines) {
    for (const auto& line : lines) EXPECT_NE(report.find(line), std::string::npos) << line << "\n" << report;
  }

  host::testing::host_fixture host_;
  fs::path exported_;
};

TEST_F(ImportInCamhost, TheDemoMachineImportsAndAgainChangesNothing) {
  export_machine(1);
  const auto first = camhost({"--new", "mm", "mill", "--connect", "--command", "Tool from Quillmark", "--save",
                              document("first.json").string()});
  ASSERT_EQ(first.exit_code, 0) << first.report;
  expect_in(first.report,
            {"Tools: 4", "1. \"Drill D8.5 carbide #1001\": number 12, style 155, type 1, turret 1, station 1",
             "2. \"End mill D12 Z4 #1002\": number 5, style 156, type 2",
             "3. \"Thread mill M10x1.5 #1003\": number 7, style 264, type 9",
             "4. \"End mill D6 Z3 #1004\": number 14, style 156, type 2", "ToolShiftZSave (5) = 116",
             "UserModelFlag (3) = 0"});

  const auto again = camhost({"--open", document("first.json").string(), "--connect", "--command",
                              "Tool from Quillmark", "--save", document("again.json").string()});
  ASSERT_EQ(again.exit_code, 0) << again.report;
  EXPECT_EQ(saved("again.json"), saved("first.json")) << "the same tools, numbers, stations and parameters";
}

TEST_F(ImportInCamhost, OnALatheTheToolsTakeTheirStationsAndShifts) {
  export_machine(2);
  const auto run = camhost({"--new", "mm", "lathe", "--connect", "--command", "Tool from Quillmark", "--save",
                            document("lathe.json").string()});
  ASSERT_EQ(run.exit_code, 0) << run.report;
  expect_in(run.report,
            {"Tools: 5",
             "1. \"Turning tool PCLNR 2020 CNMG 120408 #2001\": number 1, style 167, type 15, turret 1, station 1, "
             "shifts X -32 Y 0 Z -125",
             "2. \"Grooving tool 3 mm #2002\": number 2, style 137, type 16, turret 1, station 2, "
             "shifts X 32 Y 0 Z -125",
             "5. \"Threading tool inside 11IR #2005\": number 5, style 261, type 19, turret 1, station 5"});
  const auto again = camhost({"--open", document("lathe.json").string(), "--connect", "--command",
                              "Tool from Quillmark", "--save", document("again.json").string()});
  ASSERT_EQ(again.exit_code, 0) << again.report;
  EXPECT_EQ(saved("again.json"), saved("lathe.json"));
}

// Every new tool takes the smallest number no tool carries, in the order of the rows; its length
// register follows it, and on the lathe its station too. Imported again, each keeps its number.
TEST_F(ImportInCamhost, ToolsWithoutANumberAreNumberedFromOne) {
  struct machine_case {
    int machine;
    const char* document_kind;
    std::vector<long> stations;
  };
  const machine_case cases[] = {{1, "mill", {1, 1, 1, 1}}, {2, "lathe", {1, 2, 3, 4, 5}}};
  for (const auto& [machine, kind, stations] : cases) {
    SCOPED_TRACE(kind);
    export_machine_without_tool_numbers(machine);
    const std::string first = std::string(kind) + ".json";
    const auto run = camhost({"--new", "mm", kind, "--connect", "--command", "Tool from Quillmark", "--save",
                              document(first.c_str()).string()});
    ASSERT_EQ(run.exit_code, 0) << run.report;
    const json tools = saved(first.c_str())["tools"];
    ASSERT_EQ(tools.size(), stations.size());
    for (std::size_t i = 0; i < stations.size(); ++i) {
      const json& parameters = tools[i]["parameters"];
      const long number = static_cast<long>(i) + 1;
      EXPECT_EQ(parameters["ToolNumber"], number) << parameters["ToolID"];
      EXPECT_EQ(parameters["LengthCompRegister"], number) << parameters["ToolID"];
      EXPECT_EQ(parameters["StationID"], stations[i]) << parameters["ToolID"];
    }

    const std::string again = std::string(kind) + "-again.json";
    const auto rerun = camhost({"--open", document(first.c_str()).string(), "--connect", "--command",
                                "Tool from Quillmark", "--save", document(again.c_str()).string()});
    ASSERT_EQ(rerun.exit_code, 0) << rerun.report;
    EXPECT_EQ(saved(again.c_str()), saved(first.c_str())) << "updated tools keep their numbers";
  }
}

// Where the database has no T-Number column (a back-end before 4.5) the export writes the text
// after "/T" in each tool's user id as its ToolNumber: "12", "5a" for the user id "T1002 /T5a",
// nothing without a "/T". The tool numbered "5a" comes in as a tool without a number does, with its
// cutting data.
TEST_F(ImportInCamhost, AToolNumberThatIsATextIsSearchedAsAMissingOne) {
  exported_ = testing::export_demo_machine(host_.folder() / "demo", 1, [](const auto& database) {
    const auto back_end = platform::db::session::open(platform::db::face::dao, database.back_end, {});
    back_end->execute(L"UPDATE QMData SET MainVersion=4, Version=4");
    back_end->execute(L"UPDATE Tools SET UserID = 'T1002 /T5a' WHERE Nr = 1002");
  });
  std::vector<std::wstring> numbers;
  {
    tool_file::open_file file(exported_ / tool_file::file_name);
    while (const auto row = file.rows().next_row()) numbers.push_back((*row)[tool_file::column::tool_number]);
  }
  ASSERT_EQ(numbers, (std::vector<std::wstring>{L"12", L"5a", L"", L""}));

  const auto run = camhost({"--new", "mm", "mill", "--connect", "--command", "Tool from Quillmark", "--save",
                            document("aged.json").string()});
  ASSERT_EQ(run.exit_code, 0) << run.report;
  expect_in(run.report,
            {"Tools: 4", "1. \"Drill D8.5 carbide #1001\": number 12", "2. \"End mill D12 Z4 #1002\": number 1",
             "3. \"Thread mill M10x1.5 #1003\": number 2", "4. \"End mill D6 Z3 #1004\": number 3"});
  const json end_mill = saved("aged.json")["tools"][1]["parameters"];
  EXPECT_EQ(end_mill["LengthCompRegister"], 1);
  // Its cutting data: the cutter material named by its number, with the speeds and feeds of its
  // records, and the tool among the knowledge base's cutting tools.
  std::smatch cutter_material;
  ASSERT_TRUE(std::regex_search(run.report, cutter_material, std::regex("tblCutterMaterial: \"([0-9]+)\" \"1002\"")))
      << run.report;
  EXPECT_EQ(end_mill["ToolMaterial"], cutter_material[1].str());
  EXPECT_TRUE(std::regex_search(run.report,
                                std::regex("tblSpeedFeedData: (\"[0-9]+\" ){3}\"" + cutter_material[1].str() + "\"")));
  EXPECT_TRUE(std::regex_search(run.report, std::regex("tblCuttingTool: \"[0-9]+\" \"End mill D12 Z4 #1002\" 156")));
}

TEST_F(ImportInCamhost, AToolChangedInTheDatabaseIsUpdatedInPlace) {
  export_machine(1);
  ASSERT_EQ(camhost({"--new", "mm", "mill", "--connect", "--command", "Tool from Quillmark", "--save",
                     document("first.json").string()})
                .exit_code,
            0);
  // The end mill 1002 now has a diameter of 12.5 and a new description.
  const fs::path changed = host_.folder() / "changed.csv";
  std::string text = testing::read_bytes(exported_ / "QM-Esprit-Export.csv");
  const std::string row =
      "2;156;End mill D12 Z4 #1002;5;71;1002;-1;1;;4;;;;;;AlCrN;R;;;1;End mill D12 Z4 - HSK63 SF "
      "12x26 - Stock;12;";
  const auto at = text.find(row);
  ASSERT_NE(at, std::string::npos) << text;
  text.replace(at, row.size(),
               "2;156;End mill D12.5 Z4 #1002;5;71;1002;-1;1;;4;;;;;;AlCrN;R;;;1;End mill D12.5 Z4 - "
               "HSK63 SF 12x26 - Stock;12.5;");
  testing::write_bytes(changed, text);
  fs::copy_file(changed, exported_ / "QM-Esprit-Export.csv", fs::copy_options::overwrite_existing);

  const auto again = camhost({"--open", document("first.json").string(), "--connect", "--command",
                              "Tool from Quillmark", "--save", document("again.json").string()});
  ASSERT_EQ(again.exit_code, 0) << again.report;
  json before = saved("first.json");
  const json after = saved("again.json");
  ASSERT_EQ(after["tools"].size(), 4u);
  auto& end_mill = before["tools"][1]["parameters"];
  end_mill["ToolID"] = "End mill D12.5 Z4 #1002";
  end_mill["Comment"] = "End mill D12.5 Z4 - HSK63 SF 12x26 - Stock";
  end_mill["ToolDiameter"] = 12.5;
  EXPECT_EQ(after, before) << "only the changed tool's changed parameters differ";
}

TEST_F(ImportInCamhost, ThePickerWithoutAChoiceLeavesTheDocumentAsItWas) {
  const auto run = camhost({"--new", "mm", "mill", "--connect", "--command", "Tool from Quillmark"});
  EXPECT_EQ(run.exit_code, 0);
  expect_in(run.report, {"Tools: 0"});
}

// The real picker, set to the demo machine in its configuration, runs the real export program,
// which has the shape generator draw the contours; the add-in imports what they wrote.
TEST_F(ImportInCamhost, TheRealPickerExportsTheMachineItIsSetTo) {
  const fs::path install = host_.folder() / "install";
  fs::create_directories(install);
  for (const char* file : {"QM-ToolExport", "QM-ToolExport.res.xml"})
    fs::copy_file(fs::path(QM_BIN_DIR) / file, install / file);
  testing::write_bytes(install / "QM-ToolExport.cfg", "PortName=" QM_BIN_DIR "/QM-Esprit-Interface\nMachine=1\n");
  testing::put_quillmark_registry(data::build_quillmark(host_.folder() / "db"));

  const auto run = camhost({"--new", "mm", "mill", "--connect", "--command", "Tool from Quillmark"}, install);
  ASSERT_EQ(run.exit_code, 0) << run.report;
  expect_in(run.report, {"Tools: 4", "1. \"Drill D8.5 carbide #1001\": number 12, style 155",
                         "4. \"End mill D6 Z3 #1004\": number 14, style 156"});
  // The contours lie in the user-models folder, where the shape loader looks for them.
  for (const char* shape : {"1001.dxf", "1002.dxf", "1003.dxf"})
    EXPECT_TRUE(fs::exists(models_folder() / shape)) << shape;
}

}  // namespace
}  // namespace addin
