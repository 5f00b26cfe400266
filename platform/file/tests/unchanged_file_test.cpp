// A file that already holds the bytes to be written keeps its place and only takes a new time;
// anything else at the name is left alone, for the caller to write anew.
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include "platform/file/unchanged_file.h"
#include "platform/testing/file_identity.h"
#include "platform/testing/temp_folder.h"
#include "platform/testing/unprivileged_child.h"

namespace platform::file {
namespace {

namespace fs = std::filesystem;

const std::string shape = "  0\r\nSECTION\r\n  2\r\nENTITIES\r\n  0\r\nENDSEC\r\n  0\r\nEOF\r\n";

struct file_state {
  std::uint64_t inode = 0;
  fs::file_time_type written;
  std::string content;
  bool operator==(const file_state&) const = default;
};

// What the name shows without following a link.
file_state state_of(const fs::path& file) {
  const std::uint64_t inode = test_support::file_identity(file);
  if (inode == 0) return {};
  file_state state{inode, fs::last_write_time(file), {}};
  if (fs::is_regular_file(fs::symlink_status(file))) {
    std::ifstream in(file, std::ios::binary);
    state.content.assign(std::istreambuf_iterator<char>(in), {});
  }
  return state;
}

class UnchangedFile : public ::testing::Test {
 protected:
  // The file written a day ago, so that a new time shows whatever the clock's granularity.
  void write(const fs::path& file, const std::string& content) const {
    std::ofstream(file, std::ios::binary) << content;
    fs::last_write_time(file, a_day_ago_);
  }

  test_support::temp_folder folder_;
  const fs::path target_ = folder_ / "1001.dxf";
  const fs::file_time_type a_day_ago_ = fs::file_time_type::clock::now() - std::chrono::hours(24);
};

TEST_F(UnchangedFile, TheSameBytesKeepTheFileAndSetItsTime) {
  write(target_, shape);
  const file_state before = state_of(target_);
  ASSERT_TRUE(touch_if_unchanged(target_, shape));
  const file_state after = state_of(target_);
  EXPECT_EQ(after.inode, before.inode) << "the same file, not a new one";
  EXPECT_EQ(after.content, shape);
  EXPECT_GT(after.written, before.written);
  EXPECT_EQ(std::distance(fs::directory_iterator(folder_.path()), fs::directory_iterator()), 1);
}

TEST_F(UnchangedFile, AnythingElseAtTheNameIsLeftAlone) {
  const fs::path copy = folder_ / "copy.dxf";
  const struct {
    const char* what;
    std::function<void()> make;
  } cases[] = {
      {"no file", [] {}},
      {"the last byte differs", [&] { write(target_, shape.substr(0, shape.size() - 1) + "X"); }},
      {"a shorter file", [&] { write(target_, shape.substr(0, shape.size() - 1)); }},
      {"a longer file", [&] { write(target_, shape + "\r\n"); }},
      {"an empty file", [&] { write(target_, ""); }},
      {"a symbolic link to the same bytes",
       [&] {
         write(copy, shape);
         fs::create_symlink(copy, target_);
       }},
      {"a second name of a file of the same bytes",
       [&] {
         write(copy, shape);
         fs::create_hard_link(copy, target_);
       }},
      {"a folder", [&] { fs::create_directory(target_); }},
      {"a FIFO, which no reader may wait for", [&] { ASSERT_EQ(::mkfifo(target_.c_str(), 0644), 0); }},
  };
  for (const auto& c : cases) {
    c.make();
    const file_state target_before = state_of(target_);
    const file_state copy_before = state_of(copy);
    EXPECT_FALSE(touch_if_unchanged(target_, shape)) << c.what;
    EXPECT_EQ(state_of(target_), target_before) << c.what;
    EXPECT_EQ(state_of(copy), copy_before) << c.what;
    fs::remove(target_);
    fs::remove(copy);
  }
}

// Failures leave the file as it is: one that cannot be read, and one whose time only its owner may
// set alone.
TEST_F(UnchangedFile, AFileTheCallerCannotReadOrDoesNotOwnIsLeftAlone) {
  fs::permissions(folder_.path(), fs::perms::owner_all | fs::perms::others_read | fs::perms::others_exec);
  for (const fs::perms mode :
       {fs::perms::owner_read | fs::perms::owner_write,
        fs::perms::owner_read | fs::perms::owner_write | fs::perms::others_read | fs::perms::others_write}) {
    write(target_, shape);
    fs::permissions(target_, mode);
    const file_state before = state_of(target_);
    const fs::path target = target_;
    EXPECT_EQ(test_support::run_unprivileged([&target] { return touch_if_unchanged(target, shape) ? 1 : 0; }), 0)
        << static_cast<int>(mode);
    EXPECT_EQ(state_of(target_), before) << static_cast<int>(mode);
  }
}

}  // namespace
}  // namespace platform::file
