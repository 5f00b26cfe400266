// The program QM-Esprit-Interface as a process: started with an argument vector on a demo
// database, with a registry of its own, headless, and with a stub in place of the shape generator.
#include <gtest/gtest.h>

#include <sstream>

#include "data/quillmark/quillmark_builder.h"
#include "export/frame/tests/log_fixture.h"
#include "platform/db/ado.h"
#include "platform/db/connection_string.h"
#include "platform/process/process.h"
#include "platform/testing/temp_folder.h"

namespace qmesprit {
namespace {

namespace fs = std::filesystem;
using arguments = std::vector<std::string>;

class ProgramTest : public ::testing::Test {
 protected:
  ProgramTest() {
    fs::create_directories(out_);
    fs::create_directories(registry_);
    files_ = qm::data::build_quillmark(folder_.path() / "db");
  }

  // Runs the program with the database, the log and the stub named, and `options` after them.
  void run(const arguments& options) {
    arguments argv{QM_BIN_DIR "/QM-Esprit-Interface",
                   "/QuillmarkAppPath",
                   files_.front_end.string(),
                   "/ShapeAppPath",
                   QM_SHAPE_GENERATOR_STUB,
                   "/LogFile",
                   log_.string(),
                   "/log"};
    argv.insert(argv.end(), options.begin(), options.end());
    platform::process::start_options start;
    start.environment = {{"QM_REGISTRY_DIR", registry_.string()}, {"QM_HEADLESS", "1"}};
    const auto result = platform::process::run_and_wait(argv, start);
    ASSERT_TRUE(result.started) << result.error_text;
    EXPECT_EQ(result.exit_code, 0);
  }

  std::string log_text() const { return testing::read_text(log_); }
  std::string stub_arguments(int tool) const { return testing::read_text(out_ / (std::to_string(tool) + ".args")); }

  platform::test_support::temp_folder folder_;
  const fs::path out_ = folder_.path() / "out";
  const fs::path registry_ = folder_.path() / "registry";
  const fs::path log_ = folder_.path() / "run.log";
  qm::data::quillmark_files files_;
};

TEST_F(ProgramTest, ExportsAMachineAndStartsTheShapeGeneratorPerTool) {
  run({"/M", "1", "/OutputPath", out_.string(), "/T-Prefix", "T", "/ShapeFormat", "geo", "/q"});
  const std::string log = log_text();
  EXPECT_NE(log.find("Completed with result: \n4 tool(s) exported\n\nExport completed successfully\n"),
            std::string::npos)
      << log;
  EXPECT_NE(log.find("Quiet clean complete"), std::string::npos);
  EXPECT_NE(log.find("Finished.\n\n"), std::string::npos);
  EXPECT_TRUE(
      testing::read_text(out_ / "QM-Esprit-Export.csv").starts_with("*------- Quillmark-ESPRIT-Interface File"));
  EXPECT_TRUE(fs::exists(out_ / "QM-Esprit-KB-Integration.csv"));
  for (int tool : {1001, 1002, 1003})
    EXPECT_EQ(stub_arguments(tool), "/T\n" + std::to_string(tool) + "\n/P\n" + out_.string() + "\n/GEO\n/Prefix\nT\n");
  EXPECT_FALSE(fs::exists(out_ / "1004.args"));  // "/ES" in its C14
}

TEST_F(ProgramTest, WithoutItsResourceFileThePersonReadsEnglish) {
  run({"/T", "1001", "/OutputPath", (out_ / "missing").string(), "/ResourceFile", "missing.res.xml"});
  const std::string log = log_text();
  EXPECT_NE(log.find("Cannot read the resource file "), std::string::npos) << log;
  EXPECT_NE(log.find("Fatal error: The output directory (OutputPath or QMESPRITExportPath) does not exist."),
            std::string::npos)
      << log;
  EXPECT_EQ(log.find("err_outpath_noexists"), std::string::npos) << log;
}

TEST_F(ProgramTest, TheConfigCommandPublishesTheFoldersAndExportsNothing) {
  fs::create_directories(out_ / "shapes");
  run({"/Config", "/OutputPath", out_.string(), "/QMEspritUserModelsPath", "shapes"});
  const std::string machine = testing::read_text(registry_ / "HKEY_LOCAL_MACHINE.hive");
  EXPECT_NE(machine.find("\"QMESPRITExportPath\"=REG_SZ \"" + out_.string()), std::string::npos) << machine;
  EXPECT_NE(machine.find("\"QMEspritUserModelsPath\"=REG_SZ \"" + (out_ / "shapes").string()), std::string::npos);
  EXPECT_FALSE(fs::exists(out_ / "QM-Esprit-Export.csv"));
  EXPECT_EQ(log_text().find("Completed with result"), std::string::npos);
}

TEST_F(ProgramTest, HelpAndAWrongPasswordEndInTheErrorDialog) {
  run({"/?"});
  EXPECT_NE(log_text().find("Fatal error: Usage: QM-Esprit-Interface command [options]"), std::string::npos)
      << log_text();

  run({"/T", "1001", "/OutputPath", out_.string(), "/QuillmarkUserPass", "wrong-secret"});
  const std::string log = log_text();
  EXPECT_NE(log.find("Error while exporting: COM Error [80040e4d]"), std::string::npos) << log;
  EXPECT_EQ(log.find("wrong-secret"), std::string::npos);
}

}  // namespace
}  // namespace qmesprit
