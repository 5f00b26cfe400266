// Where WIN.INI lies: the folder QM_WINDOWS_DIR names, else a folder in the user's home.
#include <gtest/gtest.h>
#include <stdlib.h>

#include "platform/ini/profile.h"

namespace platform::ini {
namespace {

TEST(WinIni, LiesInTheWindowsDirectoryThatTheEnvironmentNames) {
  ::setenv("HOME", "/home/someone", 1);
  ::setenv("QM_WINDOWS_DIR", "/srv/windows", 1);
  EXPECT_EQ(windows_directory(), std::filesystem::path("/srv/windows"));
  EXPECT_EQ(win_ini_file(), std::filesystem::path("/srv/windows/WIN.INI"));
  for (const char* empty : {"", static_cast<const char*>(nullptr)}) {
    empty ? ::setenv("QM_WINDOWS_DIR", empty, 1) : ::unsetenv("QM_WINDOWS_DIR");
    EXPECT_EQ(windows_directory(), std::filesystem::path("/home/someone/.quillmark/windows"));
  }
}

}  // namespace
}  // namespace platform::ini
