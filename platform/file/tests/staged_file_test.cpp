// Files that appear whole or not at all, and the temporary files of writers killed on their way.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <optional>
#include <set>
#include <string>

#include "platform/file/file.h"
#include "platform/process/process.h"
#include "platform/testing/forked_child.h"
#include "platform/testing/temp_folder.h"
#include "platform/testing/unprivileged_child.h"

namespace platform::file {
namespace {

namespace fs = std::filesystem;

std::string content_of(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The permission bits of what stands at the name, special bits included; 07777 when nothing does.
mode_t mode_of(const fs::path& file) {
  struct stat status {};
  return ::lstat(file.c_str(), &status) == 0 ? status.st_mode & 07777 : 07777;
}

// The umask a block of a test runs with, so that the mode of a new file is known; the one before
// comes back when the block ends.
class scoped_umask {
 public:
  explicit scoped_umask(mode_t mask) : before_(::umask(mask)) {}
  ~scoped_umask() { ::umask(before_); }
  scoped_umask(const scoped_umask&) = delete;
  scoped_umask& operator=(const scoped_umask&) = delete;

 private:
  mode_t before_;
};

class StagedFile : public ::testing::Test {
 protected:
  std::size_t file_count() const {
    return static_cast<std::size_t>(std::distance(fs::directory_iterator(folder_.path()), fs::directory_iterator()));
  }
  void write(const std::string& name) const { std::ofstream(folder_ / name) << "x"; }
  std::set<std::string> names() const { return test_support::names_in(folder_.path()); }
  test_support::temp_folder folder_;
  const fs::path target_ = folder_ / "QM-Esprit-Export.csv";
};

TEST_F(StagedFile, TheTargetChangesOnlyOnCommit) {
  std::ofstream(target_) << "old";
  {
    staged_file file(target_);
    EXPECT_EQ(file.write("new "), win32::success);
    EXPECT_EQ(file.write("rows"), win32::success);
    EXPECT_EQ(content_of(target_), "old");
    // The new content waits beside the target, under a name that carries the writing process.
    const std::set<std::string> found = names();
    ASSERT_EQ(found.size(), 2u);
    const std::string temporary = *found.begin() == "QM-Esprit-Export.csv" ? *found.rbegin() : *found.begin();
    EXPECT_TRUE(temporary.starts_with("QM-Esprit-Export.csv." + std::to_string(process::current_process_id()) + "-"))
        << temporary;
    EXPECT_TRUE(temporary.ends_with(".tmp")) << temporary;
    EXPECT_EQ(file.commit(), win32::success);
  }
  EXPECT_EQ(content_of(target_), "new rows");
  EXPECT_EQ(file_count(), 1u);
}

TEST_F(StagedFile, WithoutCommitTheTargetStaysAndNothingIsLeftBehind) {
  std::ofstream(target_) << "old";
  {
    staged_file file(target_);
    file.write("half a ro");
  }
  { staged_file never_written(folder_ / "new.csv"); }
  EXPECT_EQ(content_of(target_), "old");
  EXPECT_FALSE(fs::exists(folder_ / "new.csv"));
  EXPECT_EQ(file_count(), 1u);
}

// The writer's own file passes its permissions on, but never a set-user-id, set-group-id or sticky
// bit, and never so that the writer could not read or write what it wrote.
TEST_F(StagedFile, TheWritersOwnFilePassesItsPermissionsOn) {
  struct test_case {
    mode_t replaced;
    mode_t expected;
  };
  const test_case cases[] = {
      {0640, 0640}, {04777, 0777}, {02777, 0777}, {01777, 0777}, {0000, 0600}, {0444, 0644},
  };
  const scoped_umask umask(022);
  for (const test_case& c : cases) {
    SCOPED_TRACE(testing::Message() << "a file of mode " << std::oct << c.replaced);
    std::ofstream(target_) << "old";
    ASSERT_EQ(::chmod(target_.c_str(), c.replaced), 0);
    ASSERT_EQ(replace_file(target_, "new"), win32::success);
    EXPECT_EQ(content_of(target_), "new");
    EXPECT_EQ(mode_of(target_), c.expected) << std::oct << mode_of(target_);
    fs::remove(target_);
  }
}

// Another user's file passes nothing on: whatever its mode, the new file gets the mode of any new
// file there. Shown both ways: root replacing a user's file, and a user replacing root's.
TEST_F(StagedFile, AnotherUsersFilePassesNothingOn) {
  if (::geteuid() != 0) GTEST_SKIP() << "a file of another user needs a test run as root";
  constexpr mode_t new_file_mode = 0666 & ~022;
  const scoped_umask umask(022);  // the unprivileged writer's child takes it on too
  fs::permissions(folder_.path(), fs::perms::all);
  const fs::path target = target_;
  for (const mode_t replaced : {mode_t{0000}, mode_t{04777}}) {
    SCOPED_TRACE(testing::Message() << "a file of mode " << std::oct << replaced);
    for (const bool root_writes : {true, false}) {
      SCOPED_TRACE(root_writes ? "root replaces a user's file" : "a user replaces root's file");
      const uid_t owner = root_writes ? test_support::unprivileged_user : 0;
      const uid_t writer = root_writes ? 0 : test_support::unprivileged_user;
      std::ofstream(target_) << "old";
      ASSERT_EQ(::chown(target_.c_str(), owner, owner), 0);
      ASSERT_EQ(::chmod(target_.c_str(), replaced), 0);
      const auto write = [&target] { return static_cast<int>(replace_file(target, "new")); };
      ASSERT_EQ(root_writes ? write() : test_support::run_unprivileged(write), 0);
      struct stat written {};
      ASSERT_EQ(::lstat(target_.c_str(), &written), 0);
      EXPECT_EQ(written.st_uid, writer);
      EXPECT_EQ(mode_of(target_), new_file_mode) << std::oct << mode_of(target_);
      EXPECT_EQ(content_of(target_), "new");
      fs::remove(target_);
    }
  }
}

// A link at the target's name is replaced by a plain file with the mode a new file gets there,
// whatever its target's mode; the link's target keeps its content and mode, or stays missing.
TEST_F(StagedFile, ALinkAtTheNameIsReplacedByANewFileOfItsOwn) {
  const fs::path linked = folder_ / "list of another folder";
  struct test_case {
    const char* what;
    std::optional<fs::perms> target_mode;  // none: the link points nowhere
  };
  const test_case cases[] = {
      {"a target that nobody may read", fs::perms::none},
      {"a target only its owner may read", fs::perms::owner_read | fs::perms::owner_write},
      {"a target every user may run", fs::perms::all},
      {"no target", std::nullopt},
  };
  // The mode a new file gets: 0666 less this umask.
  const scoped_umask umask(027);
  for (const test_case& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.target_mode) {
      std::ofstream(linked) << "kept";
      fs::permissions(linked, *c.target_mode);
    }
    fs::create_symlink(linked, target_);
    for (const bool replace_whole : {false, true}) {
      if (replace_whole) {
        EXPECT_EQ(replace_file(target_, "new"), win32::success);
      } else {
        staged_file file(target_);
        file.write("new");
        EXPECT_EQ(file.commit(), win32::success);
      }
      EXPECT_EQ(fs::symlink_status(target_).type(), fs::file_type::regular);
      EXPECT_EQ(fs::status(target_).permissions(),
                fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
      EXPECT_EQ(content_of(target_), "new");
      fs::remove(target_);
      fs::create_symlink(linked, target_);
    }
    EXPECT_EQ(fs::exists(linked), c.target_mode.has_value());
    if (c.target_mode) {
      EXPECT_EQ(fs::status(linked).permissions(), *c.target_mode);
      fs::permissions(linked, fs::perms::owner_all);
      EXPECT_EQ(content_of(linked), "kept");
    }
    fs::remove(target_);
    fs::remove(linked);
  }
}

TEST_F(StagedFile, TwoWritersOfOneTargetEachLeaveAWholeFile) {
  staged_file first(target_);
  staged_file second(target_);
  first.write(std::string(100000, 'a'));
  second.write("short");
  EXPECT_EQ(second.commit(), win32::success);
  EXPECT_EQ(content_of(target_), "short");
  EXPECT_EQ(first.commit(), win32::success);
  EXPECT_EQ(content_of(target_), std::string(100000, 'a'));
  EXPECT_EQ(file_count(), 1u);
}

TEST_F(StagedFile, ATargetThatCannotBeReplacedStaysAndTheTemporaryFileGoes) {
  fs::create_directories(target_ / "inside");  // a folder holds the name
  {
    staged_file file(target_);
    file.write("rows");
    EXPECT_EQ(file.commit(), win32::access_denied);
  }
  EXPECT_EQ(names(), std::set<std::string>{"QM-Esprit-Export.csv"});
  EXPECT_TRUE(fs::is_directory(target_ / "inside"));
}

// A size limit fails the writes part way, as a full disk does: the file is incomplete and never
// takes the target's place.
TEST_F(StagedFile, AFileWhoseWriteFailedNeverReplacesTheTarget) {
  std::ofstream(target_) << "old";
  const fs::path target = target_;
  const int outcome = platform::test_support::run_with_file_size_limit(4, [&target] {
    staged_file file(target);
    if (file.write("rows that do not fit") == win32::success) return 2;
    return file.commit() == win32::success ? 0 : 1;
  });
  EXPECT_EQ(outcome, 1);
  EXPECT_EQ(content_of(target_), "old");
  EXPECT_EQ(file_count(), 1u);
}

TEST_F(StagedFile, TheFirstFailureSticksAndChangesNothing) {
  std::ofstream(folder_ / "plain") << "a file, not a folder";
  struct test_case {
    fs::path target;
    win32_error code;
  };
  const test_case cases[] = {
      {folder_ / "missing" / "out.csv", win32::file_not_found},
      {folder_ / "plain" / "out.csv", win32::path_not_found},
  };
  for (const test_case& c : cases) {
    staged_file file(c.target);
    EXPECT_EQ(file.error(), c.code) << c.target;
    EXPECT_EQ(file.write("rows"), c.code);
    EXPECT_EQ(file.sync(), c.code);
    EXPECT_EQ(file.commit(), c.code);
    EXPECT_EQ(replace_file(c.target, "rows"), c.code);
  }
  EXPECT_EQ(file_count(), 1u);
}

TEST_F(StagedFile, AFolderThatCannotBeWrittenIsAccessDenied) {
  // Anyone may look into the folder, nobody but its owner write to it.
  fs::permissions(folder_.path(), fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                      fs::perms::others_read | fs::perms::others_exec);
  const fs::path target = target_;
  const int code =
      platform::test_support::run_unprivileged([&target] { return static_cast<int>(replace_file(target, "rows")); });
  EXPECT_EQ(code, static_cast<int>(win32::access_denied));
  EXPECT_EQ(file_count(), 0u);
}

// A writer killed on its way: the file it wrote stays behind until the next writer of the target.
TEST_F(StagedFile, AKilledWritersFileGoesWithTheNextWriter) {
  std::ofstream(target_) << "old";
  const fs::path target = target_;
  ASSERT_EQ(platform::test_support::run_in_child([&target] {
              staged_file file(target);
              file.write("half a ro");
              std::_Exit(0);  // no destructor runs, as when the process is killed
              return 1;
            }),
            0);
  std::set<std::string> left = names();
  ASSERT_EQ(left.size(), 2u);
  left.erase("QM-Esprit-Export.csv");
  const std::string leftover = *left.begin();
  EXPECT_TRUE(leftover.starts_with("QM-Esprit-Export.csv.")) << leftover;
  EXPECT_FALSE(leftover.starts_with("QM-Esprit-Export.csv." + std::to_string(process::current_process_id()) + "-"))
      << "the child's number, not this process's: " << leftover;

  staged_file next(target_);
  EXPECT_EQ(next.commit(), win32::success);
  EXPECT_EQ(names(), std::set<std::string>{"QM-Esprit-Export.csv"});
}

TEST_F(StagedFile, OnlyTheTargetsFilesOfWritersThatAreGoneAreRemoved) {
  const std::string gone = "2147483646";  // above every process number the system gives
  const std::set<std::string> kept = {
      "QM-Esprit-Export.csv.1-0.tmp",                     // its writer runs
      "QM-Esprit-KB-Integration.csv." + gone + "-0.tmp",  // another target's
      "QM-Esprit-Export.csv2." + gone + "-0.tmp",
      "QM-Esprit-Export.csv.tmp",
      "QM-Esprit-Export.csv.x-0.tmp",
      "QM-Esprit-Export.csv.-0.tmp",
      "QM-Esprit-Export.csv." + gone + ".tmp",
      "QM-Esprit-Export.csv." + gone + "-.tmp",
      "QM-Esprit-Export.csv." + gone + "-0.bak",
      "QM-Esprit-Export.csv",
  };
  for (const auto& name : kept) write(name);
  write("QM-Esprit-Export.csv." + gone + "-0.tmp");
  write("QM-Esprit-Export.csv." + gone + "-17.tmp");
  // An earlier process of this one's number: this process does not write it.
  write("QM-Esprit-Export.csv." + std::to_string(process::current_process_id()) + "-4000000000.tmp");

  staged_file file(target_);
  std::set<std::string> found = names();
  EXPECT_EQ(found.size(), kept.size() + 1) << "the new temporary file";
  for (const auto& name : kept) EXPECT_TRUE(found.contains(name)) << name;
}

// A writer of one file among thousands keeps the leftovers; the folder's owner clears them once,
// whatever their targets, and leaves the files of writers that still run.
TEST_F(StagedFile, LeftoversKeptByAWriterGoWhenTheFolderIsCleared) {
  const std::string gone = "2147483646";
  write("1001.dxf." + gone + "-0.tmp");
  write("1002.geo." + gone + "-3.tmp");
  write("1003.dxf.1-0.tmp");  // its writer runs
  write("1004.dxf");
  {
    staged_file file(folder_.path() / "1001.dxf", leftovers::keep);
    file.write("shape");
    ASSERT_EQ(file.commit(), win32::success);
  }
  EXPECT_TRUE(names().contains("1001.dxf." + gone + "-0.tmp")) << "kept by the writer";
  remove_leftovers(folder_.path());
  EXPECT_EQ(names(), (std::set<std::string>{"1001.dxf", "1003.dxf.1-0.tmp", "1004.dxf"}));
}

// A target named like a temporary file is no leftover of itself.
TEST_F(StagedFile, ATargetEndingInTmpIsKept) {
  std::ofstream(folder_ / "notes.tmp") << "old";
  write("notes.tmp.2147483646-0.tmp");
  staged_file file(folder_ / "notes.tmp");
  EXPECT_EQ(names().size(), 2u);
  EXPECT_TRUE(names().contains("notes.tmp"));
  file.write("new");
  EXPECT_EQ(file.commit(), win32::success);
  EXPECT_EQ(names(), std::set<std::string>{"notes.tmp"});
}

}  // namespace
}  // namespace platform::file
