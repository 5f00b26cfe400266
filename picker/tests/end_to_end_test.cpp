// From the picker to the files: QM-ToolExport started with a choice runs the real export program
// beside it (its shipped configuration names QM-Esprit-Interface), which writes the tool file and
// the cutting-data file and has the real shape generator draw each tool's contour.
#include "data/quillmark/quillmark_builder.h"
#include "picker/tests/picker_test_support.h"
#include "platform/process/process.h"
#include "platform/process/tests/test_support.h"

namespace qmte::testing {
namespace {

namespace fs = std::filesystem;
namespace process = platform::process;
using namespace platform::process::test_support;
using platform::registry::Hive;

class EndToEnd : public ::testing::Test {
 protected:
  EndToEnd() {
    // The export marks what it exported, so the run gets a database of its own.
    const qm::data::quillmark_files database = qm::data::build_quillmark(folder_ / "db");
    platform::registry::StoreOverride scope(std::make_shared<platform::registry::FileStore>(folder_ / "registry"));
    // The database program names the database's folder, which every program completes itself.
    registry_scope::put_text(Hive::current_user, L"Software\\Harlund\\Quillmark", L"QMAppPath",
                             (folder_ / "db/").wstring());
    registry_scope::put_text(Hive::current_user, L"Software\\Harlund\\Quillmark", L"QMDataPath",
                             database.back_end.wstring());
    registry_scope::put_text(Hive::current_user, L"Software\\Harlund\\QM-Esprit", L"ShapeAppPath",
                             fs::path(QM_BIN_DIR "/QMxTShape").wstring());
  }

  // The picker as the add-in starts it, in the environment ESPRIT would hand it, whose
  // QMESPRITExportPath names the folder of the export's files.
  void pick(std::vector<std::string> choice) {
    choice.insert(choice.begin(), {QM_BIN_DIR "/QM-ToolExport", "--LogFile", (folder_ / "picker.log").string()});
    process::start_options options;
    options.environment = {{"QM_REGISTRY_DIR", (folder_ / "registry").string()},
                           {"QM_HEADLESS", "1"},
                           {"QMESPRITExportPath", exported().string()}};
    const process::start_result result = process::run_and_wait(choice, options);
    ASSERT_TRUE(result.started) << result.error_text;
  }
  fs::path exported() const { return folder_ / "export"; }

  // The rows of a file written with its comment lines: those lines left out.
  std::size_t rows(const fs::path& file, std::size_t comment_lines) const {
    const std::string text = read_file(file);
    const auto lines = static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
    return lines < comment_lines ? 0 : lines - comment_lines;
  }
  std::vector<std::string> shapes() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(exported()))
      if (entry.path().extension() == ".dxf") names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }

  temp_folder folder_;
};

TEST_F(EndToEnd, TheChoiceReachesTheExportWhichWritesItsFilesAndShapes) {
  struct Case {
    std::vector<std::string> choice;
    std::size_t tools;
    std::size_t cutting_data;
    std::vector<std::string> shapes;
  };
  const Case cases[] = {
      {{"/T", "1001"}, 1, 2, {"1001.dxf"}},
      {{"/L", "1"}, 3, 6, {"1001.dxf", "1002.dxf", "1003.dxf"}},
      {{"/M", "1"}, 4, 6, {"1001.dxf", "1002.dxf", "1003.dxf"}},  // 1004 is drawn by hand ("/ES")
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.choice[0]);
    fs::remove_all(exported());
    fs::create_directories(exported());
    pick(c.choice);
    EXPECT_EQ(rows(exported() / "QM-Esprit-Export.csv", 3), c.tools);
    EXPECT_EQ(rows(exported() / "QM-Esprit-KB-Integration.csv", 1), c.cutting_data);
    EXPECT_EQ(shapes(), c.shapes);

    const std::string log = read_file(folder_ / "picker.log");
    EXPECT_NE(log.find("Executing port application " QM_BIN_DIR "/QM-Esprit-Interface " + c.choice[0] + " " +
                       c.choice[1]),
              std::string::npos)
        << log;
  }
}

}  // namespace
}  // namespace qmte::testing
