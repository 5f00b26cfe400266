// Shape files appear whole or not at all.
#include "shapegen/program/replacing_file.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>

#include "platform/system/run_time_errors.h"
#include "platform/testing/forked_child.h"
#include "platform/testing/temp_folder.h"
#include "platform/testing/unprivileged_child.h"

namespace shapegen {
namespace {

namespace fs = std::filesystem;

std::string read(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::size_t file_count(const fs::path& folder) {
  return static_cast<std::size_t>(std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
}

class ReplacingFileTest : public ::testing::Test {
 protected:
  platform::test_support::temp_folder folder_;
  const fs::path target_ = folder_.path() / "A1001.dxf";
};

TEST_F(ReplacingFileTest, CommitGivesTheFinalNameAndReplaces) {
  std::ofstream(target_) << "old";
  {
    replacing_file file(target_);
    file.write("new ");
    file.write("shape");
    EXPECT_EQ(read(target_), "old") << "the old file stays until the new one is complete";
    EXPECT_EQ(file_count(folder_.path()), 2u);
    file.commit();
  }
  EXPECT_EQ(read(target_), "new shape");
  EXPECT_EQ(file_count(folder_.path()), 1u);
}

TEST_F(ReplacingFileTest, WithoutCommitNothingChanges) {
  std::ofstream(target_) << "old";
  try {
    replacing_file file(target_);
    file.write("half a sha");
    throw platform::run_time_exception(platform::run_time_error::disk_full);
  } catch (const platform::run_time_exception&) {
  }
  EXPECT_EQ(read(target_), "old");
  EXPECT_EQ(file_count(folder_.path()), 1u) << "no temporary file is left behind";
  { replacing_file unused(folder_.path() / "new.dxf"); }
  EXPECT_FALSE(fs::exists(folder_.path() / "new.dxf"));
  EXPECT_EQ(file_count(folder_.path()), 1u);
}

// A generator killed while it writes leaves its temporary file behind.
// A generator reads no folder for its leftovers (a shape folder holds thousands of files and the
// export starts a generator per tool); the export clears the folder once per run.
TEST_F(ReplacingFileTest, AKilledGeneratorsLeftoverStaysUntilTheFolderIsCleared) {
  std::ofstream(target_) << "old";
  const fs::path target = target_;
  ASSERT_EQ(platform::test_support::run_in_child([&target] {
              replacing_file file(target);
              file.write("half a sha");
              std::_Exit(0);  // no destructor runs, as when the generator is killed
              return 1;
            }),
            0);
  EXPECT_EQ(read(target_), "old");
  EXPECT_EQ(file_count(folder_.path()), 2u);
  {
    replacing_file file(target_);
    file.write("shape");
    file.commit();
  }
  EXPECT_EQ(read(target_), "shape");
  EXPECT_EQ(file_count(folder_.path()), 2u) << "the killed generator's file stays";
  platform::file::remove_leftovers(folder_.path());
  EXPECT_EQ(file_count(folder_.path()), 1u) << "the killed generator's file is gone";
}

TEST_F(ReplacingFileTest, AMissingFolderIsPathNotFound) {
  for (const fs::path& folder : {folder_.path() / "missing", target_}) {  // no folder, a file
    if (folder == target_) std::ofstream(target_) << "a file, not a folder";
    try {
      replacing_file file(folder / "A1.dxf");
      ADD_FAILURE() << folder;
    } catch (const platform::run_time_exception& e) {
      EXPECT_EQ(e.number(), 76) << folder;
    }
  }
}

TEST_F(ReplacingFileTest, AFolderThatCannotBeWrittenIsPermissionDenied) {
  // Anyone may look into the folder, nobody but its owner write to it.
  fs::permissions(folder_.path(), fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                      fs::perms::others_read | fs::perms::others_exec);
  const fs::path target = target_;
  const int error_number = platform::test_support::run_unprivileged([&target] {
    try {
      replacing_file file(target);
      return 0;
    } catch (const platform::run_time_exception& e) {
      return static_cast<int>(e.number());
    }
  });
  EXPECT_EQ(error_number, 70);
  EXPECT_EQ(file_count(folder_.path()), 0u);
}

}  // namespace
}  // namespace shapegen
