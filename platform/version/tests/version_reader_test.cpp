// Reading version blocks from programs, shared libraries and files without one.
#include <gtest/gtest.h>

#include "platform/process/tests/test_support.h"
#include "platform/version/version.h"

namespace platform::version {
namespace {

using namespace process::test_support;

// The fixture program and shared library whose version blocks the tests below read.
const fs::path program = QM_VERSION_TEST_PROGRAM;
const fs::path library = QM_VERSION_TEST_LIBRARY;

// Builds a query for the string table 040904b0, the table whose entries the fixtures are checked
// to carry.
std::string entry(std::string_view name) { return "\\StringFileInfo\\040904b0\\" + std::string(name); }

// Gives the owner read and write access, and returns the path so the file can be listed in an
// array of files to query.
fs::path write(const temp_folder& folder, const std::string& name, const std::string& content) {
  write_file(folder / name, content, fs::perms::owner_read | fs::perms::owner_write);
  return folder / name;
}

// Every entry of the program's block must come back with success and its exact text.
TEST(VersionReader, ProgramCarriesEveryEntryOfItsBlock) {
  const std::pair<std::string, std::string> rows[] = {
      {"CompanyName", "Harlund"},
      {"FileDescription", QM_VERSION_TEST_PROGRAM_DESCRIPTION},
      {"FileVersion", QM_PROJECT_VERSION},
      {"InternalName", QM_VERSION_TEST_PROGRAM_NAME},
      {"OriginalFilename", QM_VERSION_TEST_PROGRAM_NAME},
      {"ProductName", "Quillmark ESPRIT Interface"},
      {"ProductVersion", QM_PROJECT_VERSION},
  };
  for (const auto& [name, text] : rows) {
    const auto value = query_version_value(program, entry(name));
    EXPECT_EQ(value.error, win32::success) << name;
    EXPECT_EQ(value.text, text) << name;
  }
  EXPECT_EQ(query_version_value(program, file_version_query).text, "1.0.0.0");
}

TEST(VersionReader, SharedLibraryCarriesItsOwnBlock) {
  EXPECT_EQ(query_version_value(library, file_version_query).text, QM_PROJECT_VERSION);
  EXPECT_EQ(query_version_value(library, entry("FileDescription")).text, QM_VERSION_TEST_LIBRARY_DESCRIPTION);
}

TEST(VersionReader, QueryNamesIgnoreLetterCase) {
  // Letter case is ignored in every part of the query, and a query without the leading backslash
  // finds the same entry.
  EXPECT_EQ(query_version_value(program, "\\stringfileinfo\\040904B0\\FILEVERSION").text, QM_PROJECT_VERSION);
  EXPECT_EQ(query_version_value(program, "StringFileInfo\\040904b0\\ProductName").text, "Quillmark ESPRIT Interface");
}

// Another language or code page, an entry the table lacks, the VarFileInfo part, the root and the
// empty query each give 1814, a false value and an empty text.
TEST(VersionReader, EntryNotInTheBlockIs1814) {
  for (const char* query : {"\\StringFileInfo\\040704b0\\FileVersion",  // another language
                            "\\StringFileInfo\\040904e4\\FileVersion",  // another code page
                            "\\StringFileInfo\\040904b0\\Comments", "\\VarFileInfo\\Translation", "\\", ""}) {
    const auto value = query_version_value(program, query);
    EXPECT_EQ(value.error, win32::resource_name_not_found) << query;
    EXPECT_FALSE(value);
    EXPECT_EQ(value.text, "");
  }
}

// A binary without its own block, a text file and an empty file each give 1813, not 1814.
TEST(VersionReader, FileWithoutABlockIs1813) {
  temp_folder folder;
  // This test program holds the reader, which must not find a block of its own making in it.
  const fs::path files[] = {QM_VERSION_TEST_SELF, write(folder, "plain.txt", "no block here\n"),
                            write(folder, "empty", "")};
  for (const auto& file : files)
    EXPECT_EQ(query_version_value(file, file_version_query).error, win32::resource_type_not_found) << file;
}

// Cutting the program ten bytes into its product name ends the block in the middle of an entry.
// The reader must then report no block at all, rather than the entries before the cut.
TEST(VersionReader, BlockCutShortIsNoBlock) {
  temp_folder folder;
  const auto bytes = read_file(program);
  const auto cut = bytes.find("Quillmark ESPRIT Interface");
  ASSERT_NE(cut, std::string::npos);
  const auto cut_copy = write(folder, "cut", bytes.substr(0, cut + 10));
  EXPECT_EQ(query_version_value(cut_copy, entry("CompanyName")).error, win32::resource_type_not_found);
  // The same bytes complete, under another name, still carry the block.
  const auto whole_copy = write(folder, "whole", bytes);
  EXPECT_EQ(query_version_value(whole_copy, entry("CompanyName")).text, "Harlund");
}

// A missing file and a missing parent folder both give 2; a folder, which exists but cannot be
// read as a file, gives 5.
TEST(VersionReader, MissingOrUnreadableFile) {
  temp_folder folder;
  EXPECT_EQ(query_version_value(folder.path() / "missing", file_version_query).error, win32::file_not_found);
  EXPECT_EQ(query_version_value(folder.path() / "no" / "such" / "file", file_version_query).error,
            win32::file_not_found);
  EXPECT_EQ(query_version_value(folder.path(), file_version_query).error, win32::access_denied);
}

}  // namespace
}  // namespace platform::version
