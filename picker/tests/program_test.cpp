// The program QM-ToolExport itself, started as the add-in starts it: against the demo database with
// a port application that records how it was started, and from the picker to the files with the
// real export program and shape generator beside it.
#include "data/quillmark/quillmark_builder.h"
#include "picker/tests/picker_test_support.h"
#include "platform/file/path_text.h"
#include "platform/process/process.h"
#include "platform/process/tests/test_support.h"

namespace qmte::testing {
namespace {

namespace fs = std::filesystem;
namespace process = platform::process;
using namespace platform::process::test_support;

constexpr std::wstring_view quillmark = L"Software\\Harlund\\Quillmark";

// The registry the started programs read: a folder of files that this process writes first.
class program_registry {
 public:
  void put(std::wstring_view key_path, std::wstring_view name, const fs::path& value) {
    platform::registry::store_override scope(std::make_shared<platform::registry::file_store>(folder_.path()));
    registry_scope::put_text(platform::registry::hive_id::current_user, key_path, name,
                             platform::file::path_to_text(value));
  }
  std::string path() const { return folder_.path().string(); }

 private:
  temp_folder folder_;
};

class ProgramTest : public ::testing::Test {
 protected:
  ProgramTest() {
    registry_.put(quillmark, L"QMAppPath", QM_BINARY_DIR "/demo");
    registry_.put(quillmark, L"QMDataPath", QM_BINARY_DIR "/demo/QMData.mdb");
  }

  process::start_result start(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(),
                     {QM_BIN_DIR "/QM-ToolExport", "--PortName", PICKER_PORT_STUB, "--LogFile", log_file().string()});
    return process::system_runner().run_and_wait(
        arguments, with_variables({{"QM_REGISTRY_DIR", registry_.path()},
                                   {"PICKER_STUB_OUTPUT", (output_ / "started.txt").string()},
                                   {"QM_HEADLESS", "1"}}));
  }
  fs::path log_file() const { return output_ / "picker.log"; }

  program_registry registry_;
  temp_folder output_;
};

TEST_F(ProgramTest, WithAToolTheExportIsStartedAndWaitedFor) {
  const process::start_result result = start({"/T", "1001"});
  ASSERT_TRUE(result.started) << result.error_text;
  EXPECT_EQ(read_file(output_ / "started.txt"), "/T\n1001\n");
  const std::string log = read_file(log_file());
  EXPECT_NE(log.find("QM-ToolExport version: 1.0.0.0"), std::string::npos) << log;
  EXPECT_NE(log.find(std::string("Use PortName: ") + PICKER_PORT_STUB), std::string::npos) << log;
  EXPECT_NE(log.find("Port application executed successfully"), std::string::npos) << log;
}

TEST_F(ProgramTest, WithoutAModeAndWithoutADisplayItEnds) {
  const process::start_result result = start({});
  ASSERT_TRUE(result.started) << result.error_text;
  EXPECT_EQ(result.exit_code, 0);
  EXPECT_FALSE(fs::exists(output_ / "started.txt"));
  EXPECT_NE(read_file(log_file()).find("Started as: "), std::string::npos);
}

// The picker's shipped configuration names QM-Esprit-Interface as its port application, which it
// finds beside itself; the export writes its two files and has QMxTShape draw the contours.
class EndToEnd : public ::testing::Test {
 protected:
  EndToEnd() {
    // The export marks what it exported, so the run gets a database of its own. The database
    // program names its folder, which every program completes itself.
    const data::quillmark_files database = data::build_quillmark(folder_ / "db");
    registry_.put(quillmark, L"QMAppPath", database.front_end.parent_path() / "");
    registry_.put(quillmark, L"QMDataPath", database.back_end);
    registry_.put(L"Software\\Harlund\\QM-Esprit", L"ShapeAppPath", QM_BIN_DIR "/QMxTShape");
  }

  // The picker in the environment ESPRIT would hand it, whose QMESPRITExportPath names the folder
  // of the export's files.
  void pick(std::vector<std::string> choice) {
    choice.insert(choice.begin(), {QM_BIN_DIR "/QM-ToolExport", "--LogFile", log_file().string()});
    const process::start_result result =
        process::run_and_wait(choice, with_variables({{"QM_REGISTRY_DIR", registry_.path()},
                                                      {"QM_HEADLESS", "1"},
                                                      {"QMESPRITExportPath", exported().string()}}));
    ASSERT_TRUE(result.started) << result.error_text;
  }
  fs::path exported() const { return folder_ / "export"; }
  fs::path log_file() const { return folder_ / "picker.log"; }

  // The rows of a file written with its comment lines: those lines left out.
  static std::size_t rows(const fs::path& file, std::size_t comment_lines) {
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
  program_registry registry_;
};

TEST_F(EndToEnd, TheChoiceReachesTheExportWhichWritesItsFilesAndShapes) {
  struct test_case {
    std::vector<std::string> choice;
    std::size_t tools;
    std::size_t cutting_data;
    std::vector<std::string> shapes;
  };
  const test_case cases[] = {
      {{"/T", "1001"}, 1, 2, {"1001.dxf"}},
      {{"/L", "1"}, 3, 6, {"1001.dxf", "1002.dxf", "1003.dxf"}},
      {{"/M", "1"}, 4, 6, {"1001.dxf", "1002.dxf", "1003.dxf"}},  // 1004 is drawn by hand ("/ES")
  };
  for (const test_case& c : cases) {
    SCOPED_TRACE(c.choice[0]);
    fs::remove_all(exported());
    fs::create_directories(exported());
    pick(c.choice);
    EXPECT_EQ(rows(exported() / "QM-Esprit-Export.csv", 3), c.tools);
    EXPECT_EQ(rows(exported() / "QM-Esprit-KB-Integration.csv", 1), c.cutting_data);
    EXPECT_EQ(shapes(), c.shapes);
    const std::string log = read_file(log_file());
    EXPECT_NE(
        log.find("Executing port application " QM_BIN_DIR "/QM-Esprit-Interface " + c.choice[0] + " " + c.choice[1]),
        std::string::npos)
        << log;
  }
}

}  // namespace
}  // namespace qmte::testing
