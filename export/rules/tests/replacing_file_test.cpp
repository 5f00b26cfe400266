/*
 * Checks that replacing_file writes into a temporary file beside its target and puts that file in
 * the target's place only on commit. The fixture gives each test its own folder, reads and writes
 * files there as raw bytes, and lists the names the folder holds, so each test can check that no
 * temporary file is left behind. The cases cover a plain commit, dropping the object without
 * commit, a commit after the stream has failed, a target that cannot be replaced, two writers of
 * one target, and the removal of temporary files left by writers that are gone.
 */
#include "export/rules/replacing_file.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "platform/process/process.h"
#include "platform/testing/temp_folder.h"

namespace qmesprit {
namespace {

namespace fs = std::filesystem;

class ExportReplacingFileTest : public ::testing::Test {
 protected:
  std::string read(const fs::path& file) const {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }
  void write(const std::string& name, const std::string& content) const {
    std::ofstream(folder_.path() / name, std::ios::binary) << content;
  }
  std::set<std::string> names() const {
    std::set<std::string> found;
    for (const auto& entry : fs::directory_iterator(folder_.path())) found.insert(entry.path().filename().string());
    return found;
  }

  platform::test_support::temp_folder folder_;
  // target_ is declared after folder_, so folder_ is already constructed when its path is used
  // here.
  const fs::path target_ = folder_.path() / "QM-Esprit-Export.csv";
};

TEST_F(ExportReplacingFileTest, TheTargetKeepsItsOldContentUntilCommit) {
  write("QM-Esprit-Export.csv", "old");
  {
    replacing_file file(target_);
    EXPECT_EQ(file.temporary().parent_path(), folder_.path());
    const std::string name = file.temporary().filename().string();
    // The temporary name is the target's name, a dot, this process's number, a dash, a counter and
    // ".tmp"; other processes read this pattern when they clean up.
    EXPECT_TRUE(name.starts_with("QM-Esprit-Export.csv." + std::to_string(platform::process::current_process_id()) +
                                 "-"))
        << name;
    EXPECT_TRUE(name.ends_with(".tmp")) << name;
    file.stream() << "new rows";
    file.stream().flush();
    // Flushed rows sit only in the temporary file until commit.
    EXPECT_EQ(read(target_), "old");
    file.commit();
    EXPECT_EQ(read(target_), "new rows");
  }
  EXPECT_EQ(names(), std::set<std::string>{"QM-Esprit-Export.csv"});
}

TEST_F(ExportReplacingFileTest, WithoutCommitNothingChangesAndNothingIsLeft) {
  {
    replacing_file file(target_);
    file.stream() << "half";
  }
  // Dropped without commit, the object removes its temporary file and creates no target.
  EXPECT_TRUE(names().empty());

  write("QM-Esprit-Export.csv", "old");
  {
    replacing_file file(target_);
    file.stream() << "rows";
  }
  EXPECT_EQ(read(target_), "old");
  EXPECT_EQ(names(), std::set<std::string>{"QM-Esprit-Export.csv"});
}

TEST_F(ExportReplacingFileTest, AfterAFailedWriteTheCallerMayStillKeepWhatWasWritten) {
  write("QM-Esprit-Export.csv", "old");
  replacing_file file(target_);
  file.stream() << "rows" << std::flush;
  // commit does not check the stream state: the bytes flushed before the failure still replace the
  // target.
  file.stream().setstate(std::ios::badbit);
  file.commit();
  EXPECT_EQ(read(target_), "rows");
  EXPECT_EQ(names(), std::set<std::string>{"QM-Esprit-Export.csv"});
}

TEST_F(ExportReplacingFileTest, ATargetThatCannotBeReplacedStaysAndTheTemporaryFileGoes) {
  // A folder holding the target's name cannot be replaced by a file, so commit has to fail.
  fs::create_directories(target_ / "inside");  // a folder holds the name
  {
    replacing_file file(target_);
    file.stream() << "rows";
    EXPECT_THROW(file.commit(), fs::filesystem_error);
  }
  // The temporary file is removed even though commit threw.
  EXPECT_EQ(names(), std::set<std::string>{"QM-Esprit-Export.csv"});
  EXPECT_TRUE(fs::is_directory(target_ / "inside"));
}

TEST_F(ExportReplacingFileTest, TwoWritersOfOneTargetEachLeaveAWholeFile) {
  replacing_file first(target_);
  replacing_file second(target_);
  EXPECT_NE(first.temporary(), second.temporary());
  first.stream() << std::string(100000, 'a');
  second.stream() << "short";
  // Each writer has its own temporary file, so the last commit wins and the target always holds
  // one writer's whole output, never a mix of the 100000 bytes and "short".
  second.commit();
  EXPECT_EQ(read(target_), "short");
  first.commit();
  EXPECT_EQ(read(target_), std::string(100000, 'a'));
}

TEST_F(ExportReplacingFileTest, TheLeftoversOfWritersThatAreGoneAreRemoved) {
  const std::string own = std::to_string(platform::process::current_process_id());
  const std::string gone = "2147483646";  // above every process number the system gives
  const std::set<std::string> kept = {
      "QM-Esprit-Export.csv." + own + "-90.tmp",  // this process writes it
      "QM-Esprit-Export.csv.1-0.tmp",             // its writer runs
      "QM-Esprit-KB-Integration.csv." + gone + "-0.tmp",  // another target's
      "QM-Esprit-Export.csv.tmp",
      "QM-Esprit-Export.csv.x-0.tmp",
      "QM-Esprit-Export.csv." + gone + ".tmp",
      "QM-Esprit-Export.csv." + gone + "-0.bak",
      "QM-Esprit-Export.csv",
  };
  for (const auto& name : kept) write(name, "x");
  // Only these two names are removed: they follow the target's temporary pattern, and their
  // process number belongs to no running process. Every name in kept differs in one point, such as
  // this process, a running writer, another target, a missing or non-numeric number, a missing
  // counter or another extension.
  write("QM-Esprit-Export.csv." + gone + "-0.tmp", "killed run");
  write("QM-Esprit-Export.csv." + gone + "-17.tmp", "killed run");

  // The cleanup already happens in the constructor, before anything is written.
  replacing_file file(target_);
  std::set<std::string> expected = kept;
  expected.insert(file.temporary().filename().string());
  EXPECT_EQ(names(), expected);
}

// A target named like a temporary file is no leftover of itself.
TEST_F(ExportReplacingFileTest, ATargetEndingInTmpIsKept) {
  write("notes.tmp", "old");
  write("notes.tmp.2147483646-0.tmp", "killed run");
  replacing_file file(folder_.path() / "notes.tmp");
  // The target itself is not taken for a leftover even though its name ends in ".tmp"; only the
  // dead writer's file goes.
  EXPECT_EQ(names(), (std::set<std::string>{"notes.tmp", file.temporary().filename().string()}));
  file.stream() << "new";
  file.commit();
  EXPECT_EQ(read(folder_.path() / "notes.tmp"), "new");
}

TEST_F(ExportReplacingFileTest, AFolderThatCannotTakeTheFileIsReported) {
  // A missing folder is reported when the object is constructed, not later at commit.
  EXPECT_THROW(replacing_file(folder_.path() / "missing" / "QM-Esprit-Export.csv"), fs::filesystem_error);
}

}  // namespace
}  // namespace qmesprit
