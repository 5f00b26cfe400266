// The Win32 error code of each errno value, each with a system text.
#include "platform/system/errno_to_win32.h"

#include <cerrno>

#include <gtest/gtest.h>

#include "platform/system/system_message.h"

namespace platform {
namespace {

// What a user reads for the failures a file operation meets: the code and its text.
TEST(ErrnoToWin32, MapsTheCodesCallersTestFor) {
  struct test_case {
    int err;
    win32_error code;
    const char* text;
  };
  const test_case cases[] = {
      {ENOENT, 2, "The system cannot find the file specified."},
      {ENOTDIR, 3, "The system cannot find the path specified."},
      {EACCES, 5, "Access is denied."},
      {EPERM, 5, "Access is denied."},
      {ENOEXEC, 193, "%1 is not a valid Win32 application."},
      {ENOSPC, 112, "There is not enough space on the disk."},
      {EDQUOT, 112, "There is not enough space on the disk."},
      {EFBIG, 223, "The file size exceeds the limit allowed and cannot be saved."},
      {EXDEV, 17, "The system cannot move the file to a different disk drive."},
      {ENXIO, 20, "The system cannot find the device specified."},
  };
  for (const test_case& c : cases) {
    EXPECT_EQ(win32_error_from_errno(c.err), c.code) << "errno " << c.err;
    EXPECT_EQ(system_reason(win32_error_from_errno(c.err)), c.text) << "errno " << c.err;
  }
}

TEST(ErrnoToWin32, EveryErrnoGetsACodeWithASystemText) {
  for (int err = 0; err < 200; ++err) {
    const auto code = win32_error_from_errno(err);
    EXPECT_NE(code, win32::success) << "errno " << err;
    EXPECT_TRUE(system_message(code).has_value()) << "errno " << err << " -> " << code;
  }
}

}  // namespace
}  // namespace platform
