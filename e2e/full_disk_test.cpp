// "Tool from Quillmark" with the export folder on a small disk that fills while the export writes:
// the export says it failed, its cut files take the place of no file, and the add-in, which finds
// no tool file, says so and makes no tool and imports no cutting data.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>

#include "e2e/workstation.h"
#include "platform/process/tests/test_support.h"
#include "platform/testing/small_file_system.h"

namespace e2e {
namespace {

using platform::process::test_support::read_file;

TEST(FullDisk, ACutExportTakesThePlaceOfNoFileAndTheAddInMakesNoToolOfIt) {
  workstation w;
  const fs::path tool_file = w.exported() / "QM-Esprit-Export.csv";
  const fs::path cutting_data_file = w.exported() / "QM-Esprit-KB-Integration.csv";
  const std::string old_cutting_data = "* Standard;Esprit-Class\r\nthe cutting data of an earlier export\r\n";
  const std::size_t page = platform::test_support::page_size();

  // Two pages, which the files of an earlier run take. Once the add-in has removed the old tool
  // file, the export's tool file fits, but its cutting data do not. The checks run where the
  // folder is mounted, and their failures show as they happen.
  const int result = platform::test_support::run_on_small_file_system(w.exported(), 2, [&] {
    std::ofstream(tool_file, std::ios::binary) << std::string(page, 'x');
    std::ofstream(cutting_data_file, std::ios::binary) << old_cutting_data;

    const auto run = w.camhost({"--new", "mm", "mill", "--connect", "--command", "Tool from Quillmark"});
    EXPECT_EQ(run.exit_code, 0) << run.messages;
    expect_in(run.messages, {"| Export failed with error:", "| Cannot write to the export file",
                             "| File not found " + tool_file.string()});
    expect_in(run.report, {"Tools: 0"});
    EXPECT_EQ(run.report.find("tblSpeedFeedData:"), std::string::npos) << "no cutting data imported\n" << run.report;
    // The add-in removes the old tool file before the export runs; the cut files left nothing behind.
    EXPECT_EQ(platform::test_support::names_in(w.exported()),
              std::set<std::string>{cutting_data_file.filename().string()});
    EXPECT_EQ(read_file(cutting_data_file), old_cutting_data);
    return ::testing::Test::HasFailure() ? 1 : 0;
  });
  if (result == platform::test_support::cannot_mount)
    GTEST_SKIP() << "this system lets no test mount a file system: the export's files are shown on a full disk by a "
                    "size limit instead (StagedFile, ExportWriterTest)";
  EXPECT_EQ(result, 0) << "see the failures above (200: the child died)";
}

}  // namespace
}  // namespace e2e
