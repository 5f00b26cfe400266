// Files that appear whole or not at all.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "platform/file/file.h"
#include "platform/testing/temp_folder.h"
#include "platform/testing/unprivileged_child.h"

namespace platform::file {
namespace {

namespace fs = std::filesystem;

std::string content_of(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class StagedFile : public ::testing::Test {
 protected:
  std::size_t file_count() const {
    return static_cast<std::size_t>(std::distance(fs::directory_iterator(folder_.path()), fs::directory_iterator()));
  }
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
    EXPECT_EQ(file_count(), 2u) << "the new content waits beside the target";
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

TEST_F(StagedFile, ACommittedFileKeepsThePermissionsOfTheFileItReplaces) {
  std::ofstream(target_) << "old";
  const fs::perms kept = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read;
  fs::permissions(target_, kept);
  ASSERT_EQ(replace_file(target_, "new"), win32::success);
  EXPECT_EQ(content_of(target_), "new");
  EXPECT_EQ(fs::status(target_).permissions(), kept);
}

TEST_F(StagedFile, TheFirstFailureSticksAndChangesNothing) {
  std::ofstream(folder_ / "plain") << "a file, not a folder";
  struct Case {
    fs::path target;
    win32_error code;
  };
  const Case cases[] = {
      {folder_ / "missing" / "out.csv", win32::file_not_found},
      {folder_ / "plain" / "out.csv", win32::path_not_found},
  };
  for (const Case& c : cases) {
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
  const int code = qm::testing::run_unprivileged([&target] { return static_cast<int>(replace_file(target, "rows")); });
  EXPECT_EQ(code, static_cast<int>(win32::access_denied));
  EXPECT_EQ(file_count(), 0u);
}

}  // namespace
}  // namespace platform::file
