// The program QM-Esprit-Interface as a process: started with an argument vector on a demo
// database, with a registry of its own, headless, and with a stub in place of the shape generator.
#include <gtest/gtest.h>

#include <fstream>
#include <future>
#include <set>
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

// Fixture that builds a demo Quillmark database in a temporary folder and starts the real
// executable as a child process, with its own registry folder and headless mode set through the
// environment; tests see only the exit status, the log file and the files written.
class ProgramTest : public ::testing::Test {
 protected:
  ProgramTest() {
    // The out folder must exist before a run, because a missing output directory ends the program
    // with 1, as the resource-file test shows.
    fs::create_directories(out_);
    fs::create_directories(registry_);
    files_ = data::build_quillmark(folder_.path() / "db");
  }

  // Runs the program with the database, the log and the stub named, and `options` after them; its
  // exit status.
  int run(const arguments& options, const fs::path& log = {}) {
    // The database front end, the stub standing in for the shape generator and the log file are
    // always named first, and a test's own options follow them.
    arguments argv{QM_BIN_DIR "/QM-Esprit-Interface",
                   "/QuillmarkAppPath",
                   files_.front_end.string(),
                   "/ShapeAppPath",
                   QM_SHAPE_GENERATOR_STUB,
                   "/LogFile",
                   log.empty() ? log_.string() : log.string(),
                   "/log"};
    argv.insert(argv.end(), options.begin(), options.end());
    platform::process::start_options start;
    // QM_REGISTRY_DIR sends registry writes to files in registry_, which the Config test reads
    // back as HKEY_LOCAL_MACHINE.hive.
    start.environment = {{"QM_REGISTRY_DIR", registry_.string()}, {"QM_HEADLESS", "1"}};
    const auto result = platform::process::run_and_wait(argv, start);
    EXPECT_TRUE(result.started) << result.error_text;
    // A process that did not start or gave no exit code yields -1, which no test expects, so such
    // a run fails its comparison in addition to the error text reported above.
    return result.exit_code.value_or(-1);
  }
  // Exports all tools of machine 1 into the folder, quietly and without shapes, logging into the
  // folder's "run.log".
  void export_machine_into(const fs::path& folder) {
    fs::create_directories(folder);
    // Each export logs into its own folder, so two concurrent runs never share one log file.
    EXPECT_EQ(run({"/M", "1", "/OutputPath", folder.string(), "/SkipShapeGen", "/q"}, folder / "run.log"), 0);
  }
  // Two exports of machine 1 started at the same moment, each into its folder.
  void export_twice_at_once(const fs::path& first, const fs::path& second) {
    // launch::async starts the second export on another thread at once; get() waits for it and
    // rethrows anything it threw.
    auto other = std::async(std::launch::async, [&] { export_machine_into(second); });
    export_machine_into(first);
    other.get();
  }
  // The tool file and the cutting-data file of the folder.
  static std::string export_files(const fs::path& folder) {
    // Joining with "|" lets one string comparison cover both files and the boundary between them.
    return testing::read_text(folder / "QM-Esprit-Export.csv") + "|" +
           testing::read_text(folder / "QM-Esprit-KB-Integration.csv");
  }

  std::string log_text() const { return testing::read_text(log_); }
  // The stub leaves the arguments it received, one per line, in a file named after the tool in the
  // output folder.
  std::string stub_arguments(int tool) const { return testing::read_text(out_ / (std::to_string(tool) + ".args")); }

  platform::test_support::temp_folder folder_;
  // Members are initialised in declaration order, so these paths come after folder_ and can use
  // its path.
  const fs::path out_ = folder_.path() / "out";
  const fs::path registry_ = folder_.path() / "registry";
  const fs::path log_ = folder_.path() / "run.log";
  data::quillmark_files files_;
};

TEST_F(ProgramTest, ExportsAMachineAndStartsTheShapeGeneratorPerTool) {
  // Machine 1 has four tools: the log reports all four exported, but only three get a shape
  // generator call.
  EXPECT_EQ(run({"/M", "1", "/OutputPath", out_.string(), "/T-Prefix", "T", "/ShapeFormat", "geo", "/q"}), 0);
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
  // The output folder does not exist, so the run ends with 1, and without the resource file the
  // log carries the English text rather than its key.
  EXPECT_EQ(run({"/T", "1001", "/OutputPath", (out_ / "missing").string(), "/ResourceFile", "missing.res.xml"}), 1);
  const std::string log = log_text();
  EXPECT_NE(log.find("Cannot read the resource file "), std::string::npos) << log;
  EXPECT_NE(log.find("Fatal error: The output directory (OutputPath or QMESPRITExportPath) does not exist."),
            std::string::npos)
      << log;
  EXPECT_EQ(log.find("err_outpath_noexists"), std::string::npos) << log;
}

TEST_F(ProgramTest, TheConfigCommandPublishesTheFoldersAndExportsNothing) {
  fs::create_directories(out_ / "shapes");
  // The relative "shapes" path is published resolved against the output path, as out_/"shapes" in
  // the hive shows.
  EXPECT_EQ(run({"/Config", "/OutputPath", out_.string(), "/QMEspritUserModelsPath", "shapes"}), 0);
  const std::string machine = testing::read_text(registry_ / "HKEY_LOCAL_MACHINE.hive");
  EXPECT_NE(machine.find("\"QMESPRITExportPath\"=REG_SZ \"" + out_.string()), std::string::npos) << machine;
  EXPECT_NE(machine.find("\"QMEspritUserModelsPath\"=REG_SZ \"" + (out_ / "shapes").string()), std::string::npos);
  EXPECT_FALSE(fs::exists(out_ / "QM-Esprit-Export.csv"));
  EXPECT_EQ(log_text().find("Completed with result"), std::string::npos);
}

TEST_F(ProgramTest, HelpAndAWrongPasswordEndInTheErrorDialog) {
  EXPECT_EQ(run({"/?"}), 1);
  EXPECT_NE(log_text().find("Fatal error: Usage: QM-Esprit-Interface command [options]"), std::string::npos)
      << log_text();

  // A wrong password fails the run with a COM error in the log, and the password itself stays out
  // of the log.
  EXPECT_EQ(run({"/T", "1001", "/OutputPath", out_.string(), "/QuillmarkUserPass", "wrong-secret"}), 1)
      << "a failed export ends with 1";
  const std::string log = log_text();
  EXPECT_NE(log.find("Error while exporting: COM Error [80040e4d]"), std::string::npos) << log;
  EXPECT_EQ(log.find("wrong-secret"), std::string::npos);
}

// Several users of one database export at the same time: each run waits for the other's short
// writes of transfer marks, and both write what a run alone writes.
class ConcurrentProgramTest : public ProgramTest {
 protected:
  // The synthetic tools join machine 1's four, so each run reports synthetic_tools + 4 tools
  // exported.
  ConcurrentProgramTest() { data::add_synthetic_tools(files_.back_end, synthetic_tools); }

  static constexpr int synthetic_tools = 1000;
  const std::string completed = "Completed with result: \n" + std::to_string(synthetic_tools + 4) +
                                " tool(s) exported\n\nExport completed successfully\n";
};

TEST_F(ConcurrentProgramTest, TwoExportsOfOneDatabaseAtOnceBothComplete) {
  // A run on its own gives the reference output that each concurrent run must match exactly.
  export_machine_into(folder_.path() / "alone");
  const std::string alone = export_files(folder_.path() / "alone");
  ASSERT_NE(testing::read_text(folder_.path() / "alone" / "run.log").find(completed), std::string::npos);

  export_twice_at_once(folder_.path() / "first", folder_.path() / "second");
  for (const char* name : {"first", "second"}) {
    SCOPED_TRACE(name);
    const std::string log = testing::read_text(folder_.path() / name / "run.log");
    EXPECT_NE(log.find(completed), std::string::npos) << log;
    // Comparing with == inside EXPECT_TRUE keeps the long file texts out of the failure message.
    EXPECT_TRUE(export_files(folder_.path() / name) == alone);
  }
}

TEST_F(ConcurrentProgramTest, TwoExportsIntoOneFolderEachLeaveWholeFiles) {
  export_machine_into(folder_.path() / "alone");
  const std::string alone = export_files(folder_.path() / "alone");

  const fs::path shared = folder_.path() / "shared";
  fs::create_directories(shared);
  // A stale file from an earlier export must be replaced as a whole, so the result matches the
  // reference exactly.
  std::ofstream(shared / "QM-Esprit-Export.csv") << "previous export";
  auto other = std::async(std::launch::async, [&] {
    // This run logs outside the shared folder, so the check below can list the folder's file names
    // exactly.
    EXPECT_EQ(run({"/M", "1", "/OutputPath", shared.string(), "/SkipShapeGen", "/q"}, folder_.path() / "other.log"), 0);
  });
  export_machine_into(shared);
  other.get();
  EXPECT_NE(testing::read_text(folder_.path() / "other.log").find(completed), std::string::npos);
  EXPECT_NE(testing::read_text(shared / "run.log").find(completed), std::string::npos);
  EXPECT_TRUE(export_files(shared) == alone);
  // Only the two export files and the one run's log remain, so neither run leaves other files in
  // the folder.
  EXPECT_EQ(platform::test_support::names_in(shared),
            (std::set<std::string>{"QM-Esprit-Export.csv", "QM-Esprit-KB-Integration.csv", "run.log"}));
}

}  // namespace
}  // namespace qmesprit
