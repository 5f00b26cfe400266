// The built program QMMakeList, started as the add-in starts it (one argument, the file's path)
// without a display: it imports in quiet mode and waits for nobody otherwise, and its exit status
// tells a script whether the list was written. From there the list is exported the way a user
// would pick it: QM-ToolExport /L with the real export program behind.
#include <gtest/gtest.h>

#include "makelist/tests/makelist_fixture.h"
#include "platform/process/process.h"
#include "platform/process/tests/test_support.h"
#include "platform/registry/store.h"

namespace makelist::testing {
namespace {

namespace process = platform::process;
using namespace platform::process::test_support;

class Program : public makelist_test {
 protected:
  Program() {
    // The started programs read a registry of files that this process writes first.
    platform::registry::store_override scope(std::make_shared<platform::registry::file_store>(registry_.path()));
    set_app_path(folder_.string() + "/");
    set_quillmark_value(L"QMDataPath", files_.back_end.string());  // the picker wants it
  }

  process::start_result start(const std::string& program, std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), std::string(QM_BIN_DIR "/") + program);
    return process::run_and_wait(arguments, options());
  }
  // QMMakeList with the arguments, with what it wrote to standard error: its boxes and notes.
  std::pair<process::start_result, std::string> start_make_list(std::vector<std::string> arguments) {
    const fs::path written = folder_ / "standard error";
    arguments.insert(arguments.begin(), QM_BIN_DIR "/QMMakeList");
    const process::start_result result =
        process::run_and_wait(process::test_support::with_standard_error_into(written, arguments), options());
    return {result, read_file(written)};
  }
  process::start_options options() const {
    return with_variables({{"QM_REGISTRY_DIR", registry_.path().string()},
                           {"QM_HEADLESS", "1"},
                           {"QMESPRITExportPath", exported().string()}});
  }
  fs::path exported() const { return folder_ / "export"; }

  temp_folder registry_;
};

TEST_F(Program, AQuietFileIsImportedAndTheListExportsItsTools) {
  const fs::path file = folder_ / "Exchange" / "QMEspritList.tls";
  fs::create_directories(file.parent_path());
  write_lines(file, writer_lines({.quiet_mode = "TRUE"}, {"1001;;12;12;;1;2.5;1;1", "1004;;4;4;;1;1.25;2;1"}));
  const process::start_result imported = start("QMMakeList", {file.string()});
  ASSERT_TRUE(imported.started) << imported.error_text;
  EXPECT_EQ(imported.exit_code, 0);
  EXPECT_FALSE(fs::exists(file));
  EXPECT_EQ(list_rows(3),
            (std::vector<std::wstring>{L"1001/1/1001/12/NULL/1/2.5/1/1", L"1004/2/1004/4/NULL/1/1.25/2/1"}));

  fs::create_directories(exported());
  const process::start_result picked = start("QM-ToolExport", {"/L", "3"});
  ASSERT_TRUE(picked.started) << picked.error_text;
  const std::string tools = read_file(exported() / "QM-Esprit-Export.csv");
  EXPECT_NE(tools.find(";Drill D8.5 carbide #1001;"), std::string::npos) << tools;
  EXPECT_NE(tools.find(";End mill D6 Z3 #1004;"), std::string::npos) << tools;
  EXPECT_EQ(std::count(tools.begin(), tools.end(), '\n'), 5);  // title, version, column names, two tools
}

TEST_F(Program, AQuietFileCutBeforeItsToolsLeavesTheListAndStays) {
  // List 1001 exists with three tools; the copy of its new file ends before "Tools:". A whole header
  // in quiet mode "TRUE" would be saved, and the question about the existing list answered
  // "Overwrite" headless.
  const fs::path file = folder_ / "QMEspritList.tls";
  std::vector<std::string> lines = writer_lines({.ident = "1001", .quiet_mode = "TRUE"}, {"1004;;4"});
  lines.erase(std::find(lines.begin(), lines.end(), "Tools:"), lines.end());
  write_lines(file, lines);
  const std::string cut = read_file(file);
  const process::start_result result = start("QMMakeList", {file.string()});
  ASSERT_TRUE(result.started) << result.error_text;
  EXPECT_EQ(result.exit_code, 2) << "refused";
  EXPECT_EQ(read_file(file), cut);
  EXPECT_EQ(list_rows(1).size(), 3u);
  EXPECT_EQ(header_value(L"1001", L"MDate"), L"2024-03-07 14:05:00");
}

TEST_F(Program, WithoutQuietModeNobodyIsWaitedForAndNothingIsWritten) {
  const fs::path file = folder_ / "QMEspritList.tls";
  write_lines(file, writer_lines({}, {"1001"}));
  const process::start_result result = start("QMMakeList", {file.string()});
  ASSERT_TRUE(result.started) << result.error_text;
  EXPECT_EQ(result.exit_code, 3) << "cancelled";
  EXPECT_TRUE(fs::exists(file));
  EXPECT_TRUE(list_rows(3).empty());
}

// The exit status says whether the list was written and, when not, why: 1 it could not be, 2 the
// file was refused, 3 cancelled. Unattended, a header that keeps quiet mode "TRUE" from confirming
// it is named.
TEST_F(Program, TheExitStatusSaysWhetherTheListWasWritten) {
  std::vector<std::string> other_version = writer_lines({.quiet_mode = "TRUE"}, {"1001"});
  other_version.at(1) = "FileVersion:\"1.0\"";
  struct test_case {
    const char* what;
    std::vector<std::string> lines;
    int exit_code;
    std::string written;  // what standard error holds
  };
  const test_case cases[] = {
      {"a tool that is no number", writer_lines({.quiet_mode = "TRUE"}, {"abc;;1"}), 1, "| Type mismatch\n"},
      {"a value its column cannot hold",
       writer_lines({.machine_name = "Index G200", .machine_nr = "2", .quiet_mode = "TRUE"}, {"1001;;2147483648"}), 2,
       "is no number from -2147483648 to 2147483647."},
      {"another version", other_version, 2, "| Wrong file version: \"1.0\"."},
      {"a header without its NC program", writer_lines({.ncp = "", .quiet_mode = "TRUE"}, {"1001"}), 3,
       "QM-MakeList: no display: the main window is not shown and counts as cancelled: quiet mode TRUE confirms a "
       "complete header only, and the tool-list file gives no usable ToolListsNCP\n"},
      {"no quiet mode", writer_lines({}, {"1001"}), 3,
       "QM-MakeList: no display: the main window is not shown and counts as cancelled\n"},
      {"written", writer_lines({.quiet_mode = "TRUE"}, {"1001;;12"}), 0, ""},
  };
  const fs::path file = folder_ / "QMEspritList.tls";
  for (const test_case& c : cases) {
    SCOPED_TRACE(c.what);
    write_lines(file, c.lines);
    const auto [result, written] = start_make_list({file.string()});
    ASSERT_TRUE(result.started) << result.error_text;
    EXPECT_EQ(result.exit_code, c.exit_code) << written;
    EXPECT_NE(written.find(c.written), std::string::npos) << written;
    EXPECT_EQ(fs::exists(file), c.exit_code != 0);
  }
  EXPECT_EQ(list_rows(3).size(), 1u);
}

}  // namespace
}  // namespace makelist::testing
