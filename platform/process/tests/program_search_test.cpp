// The program search: named folders in order, then the PATH, extensions, and never the current
// folder unless a list names it.
#include <gtest/gtest.h>

#include "platform/process/process.h"
#include "platform/process/tests/test_support.h"

namespace platform::process {
namespace {

using namespace test_support;

// Each test gets a fresh root with four folders and PATH set to on path alone until it ends; root
// is declared first because path is built from it.
class ProgramSearch : public ::testing::Test {
 protected:
  ProgramSearch() {
    for (const char* name : {"first", "second", "on path", "current"}) fs::create_directory(root / name);
  }
  fs::path program(const std::string& folder, const std::string& name, fs::perms perms = executable) {
    const auto file = root / folder / name;
    write_file(file, "#!/bin/sh\n", perms);
    return file;
  }
  std::vector<fs::path> folders() const { return {root / "first", root / "second"}; }

  temp_folder root;
  environment_variable path{"PATH", (root / "on path").string()};
};

TEST_F(ProgramSearch, NamedFoldersComeInOrderBeforeThePath) {
  program("on path", "vec");
  // Only PATH holds vec at first; each copy then added to an earlier named folder wins, and
  // without named folders the PATH copy is found again.
  EXPECT_EQ(find_program("vec", folders()), root / "on path" / "vec");
  const auto second = program("second", "vec");
  EXPECT_EQ(find_program("vec", folders()), second);
  const auto first = program("first", "vec");
  EXPECT_EQ(find_program("vec", folders()), first);
  EXPECT_EQ(find_program("vec"), root / "on path" / "vec");
}

TEST_F(ProgramSearch, PathFoldersAreSearchedInTheirOrder) {
  // The doubled colon leaves an empty entry between the two folders, which is skipped.
  environment_variable two_folders("PATH", (root / "second").string() + "::" + (root / "on path").string());
  const auto later = program("on path", "vec");
  EXPECT_EQ(find_program("vec"), later);
  const auto earlier = program("second", "vec");
  EXPECT_EQ(find_program("vec"), earlier);
}

TEST_F(ProgramSearch, CurrentFolderOnlyWhenNamed) {
  const auto here = program("current", "vec");
  current_folder inside(root / "current");
  // The current folder holds vec, yet it is not searched when neither PATH nor the list names it.
  EXPECT_EQ(find_program("vec"), std::nullopt);  // the empty PATH entry does not count either
  {
    // A leading colon makes an empty first entry, which the search drops instead of reading as the
    // current folder.
    environment_variable empty_entry("PATH", (root / "on path").string().insert(0, 1, ':'));
    EXPECT_EQ(find_program("vec"), std::nullopt);
  }
  const std::vector<fs::path> named{"."};
  // Naming "." or writing a slash does reach it, and the absolute normalized result equals here.
  EXPECT_EQ(find_program("vec", named), here);
  EXPECT_EQ(find_program("./vec"), here);
}

TEST_F(ProgramSearch, TriesTheWindowsExtensions) {
  const std::vector<std::string> extensions{".bat", ".cmd"};
  const auto bare = program("second", "vec");
  // A name ending in a listed extension is also tried without it, so vec.bat finds vec; the ending
  // matches regardless of case, but VEC is then looked up as written and is missing.
  EXPECT_EQ(find_program("vec.bat", folders(), extensions), bare);
  EXPECT_EQ(find_program("VEC.BAT", folders(), extensions), std::nullopt);  // file names keep their case
  EXPECT_EQ(find_program("vec.bat", folders()), std::nullopt);

  const auto batch = program("second", "vec.bat");
  EXPECT_EQ(find_program("vec.bat", folders(), extensions), batch);  // the name as written first
  const auto command = program("first", "tool.cmd");
  EXPECT_EQ(find_program("tool", folders(), extensions), command);
}

TEST_F(ProgramSearch, OnlyExecutableFilesCount) {
  program("first", "vec", not_executable);
  fs::create_directory(root / "second" / "vec");
  const auto found = program("on path", "vec");
  EXPECT_EQ(find_program("vec", folders()), found);
  EXPECT_EQ(find_program((root / "first" / "vec").string()), std::nullopt);
  EXPECT_EQ(find_program("missing", folders()), std::nullopt);
  EXPECT_EQ(find_program("", folders()), std::nullopt);
}

}  // namespace
}  // namespace platform::process
