// The file version read from a program's version block, and the Win32 codes of the failures.
#include "foundation/utils/file_version.h"

#include <gtest/gtest.h>

#include <fstream>

#include "foundation/errors/checked_retcode.h"
#include "platform/process/process.h"
#include "platform/testing/temp_folder.h"

namespace ucl::utils {
namespace {

TEST(FileVersion, ProgramWithAVersionBlockGivesItsFileVersion) {
  // This test program carries the project's version block.
  EXPECT_EQ(get_file_version(platform::process::program_path().string()), QM_PROJECT_VERSION);
}

TEST(FileVersion, FailuresRaiseTheirWin32Code) {
  platform::test_support::temp_folder folder;
  const auto plain = folder.path() / "plain.txt";
  std::ofstream(plain) << "no version block here";

  struct test_case {
    std::string path;
    platform::win32_error code;
  };
  for (const test_case& c : {test_case{(folder.path() / "missing.exe").string(), 2},
                             test_case{folder.path().string(), 5}, test_case{plain.string(), 1813}}) {
    try {
      get_file_version(c.path);
      ADD_FAILURE() << c.path << " gave a version";
    } catch (const win32_retcode& failure) {
      EXPECT_EQ(failure.code(), c.code) << c.path;
    }
  }
}

}  // namespace
}  // namespace ucl::utils
