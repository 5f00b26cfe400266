// Reading a whole file, and the Win32 codes of what can go wrong.
#include <gtest/gtest.h>

#include <fstream>

#include "platform/file/file.h"
#include "platform/testing/temp_folder.h"
#include "platform/testing/unprivileged_child.h"

namespace platform::file {
namespace {

namespace fs = std::filesystem;

// Tests read_file, which reads a whole file into a string and reports failures as Win32 codes. The
// fixture writes files into a temporary folder, and each test fills the content with "stale"
// first, so a result left untouched would show. Success covers an empty file, CR LF with an
// embedded NUL, and a 300000-byte file; every failure must leave the content empty.
class ReadFile : public ::testing::Test {
 protected:
  // Returns the path so a call can be passed straight to read_file; writing a name again replaces
  // its bytes.
  fs::path write(const std::string& name, const std::string& bytes) {
    std::ofstream(folder_ / name, std::ios::binary) << bytes;
    return folder_ / name;
  }
  test_support::temp_folder folder_;
};

TEST_F(ReadFile, GivesEveryByte) {
  std::string large(300000, 'x');
  // The NUL far inside shows the read does not stop at a zero byte.
  large[123456] = '\0';
  for (const std::string& bytes : {std::string(), std::string("a\r\nb\0c", 6), large}) {
    std::string content = "stale";
    EXPECT_EQ(read_file(write("file", bytes), content), win32::success);
    EXPECT_EQ(content, bytes);
  }
}

TEST_F(ReadFile, FailuresAreWin32CodesAndLeaveNoContent) {
  write("plain", "a file, not a folder");
  struct test_case {
    fs::path file;
    win32_error code;
  };
  const test_case cases[] = {
      {folder_ / "missing.txt", win32::file_not_found},
      {folder_ / "missing" / "file.txt", win32::file_not_found},
      {folder_ / "plain" / "file.txt", win32::path_not_found},
      {folder_.path(), win32::access_denied},  // a folder cannot be read as a file
  };
  for (const test_case& c : cases) {
    std::string content = "stale";
    EXPECT_EQ(read_file(c.file, content), c.code) << c.file;
    EXPECT_EQ(content, "") << c.file;
  }
}

TEST_F(ReadFile, AFileTheUserMayNotReadIsAccessDenied) {
  // The folder is open to anyone, the file only to its owner.
  fs::permissions(folder_.path(), fs::perms::owner_all | fs::perms::others_read | fs::perms::others_exec);
  const fs::path secret = write("secret", "s3cret");
  fs::permissions(secret, fs::perms::owner_read | fs::perms::owner_write);
  // The child returns the code as an int, so both sides are cast to int.
  const int code = platform::test_support::run_unprivileged([&secret] {
    std::string content;
    return static_cast<int>(read_file(secret, content));
  });
  EXPECT_EQ(code, static_cast<int>(win32::access_denied));
}

}  // namespace
}  // namespace platform::file
