// The Win32 error code of each errno value, each with a system text.
#include "platform/system/errno_to_win32.h"

#include <cerrno>

#include <gtest/gtest.h>

#include "platform/system/system_message.h"

namespace platform {
namespace {

TEST(ErrnoToWin32, MapsTheCodesCallersTestFor) {
  EXPECT_EQ(win32_error_from_errno(ENOENT), 2u);
  EXPECT_EQ(win32_error_from_errno(ENOTDIR), 3u);
  EXPECT_EQ(win32_error_from_errno(EACCES), 5u);
  EXPECT_EQ(win32_error_from_errno(EPERM), 5u);
  EXPECT_EQ(win32_error_from_errno(ENOEXEC), 193u);
  EXPECT_EQ(win32_error_from_errno(ENOSPC), 112u);
  EXPECT_EQ(win32_error_from_errno(EDQUOT), 112u);
  EXPECT_EQ(win32_error_from_errno(EFBIG), 223u);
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
