// Paths become text, and text paths, only through path_to_text and text_to_path: the standard
// library's wide conversions follow the process locale and throw on "ä" in the C locale, so a
// single one left in a program makes it abort in a folder named "Fräser".
#include <gtest/gtest.h>

#include <regex>
#include <vector>

#include "platform/testing/source_scan.h"

namespace platform::file {
namespace {

namespace fs = std::filesystem;

// The folders of the sources: everything in the source tree but build output, hidden folders
// and documents.
std::vector<fs::path> source_folders() {
  std::vector<fs::path> folders;
  for (const auto& entry : fs::directory_iterator(QM_SOURCE_DIR)) {
    const std::string name = entry.path().filename().string();
    if (entry.is_directory() && !name.starts_with(".") && !name.starts_with("build") && name != "docs" &&
        name != "demo-output")
      folders.push_back(entry.path());
  }
  return folders;
}

TEST(PathTextScan, NoPathTakesTheStandardLibrarysWideRoad) {
  struct scanned_construct {
    const char* what;
    std::regex pattern;
  };
  const scanned_construct constructs[] = {
      {"a path's wide text (wstring, generic_wstring)", std::regex(R"((\.|->)\s*(generic_)?wstring\s*\(\s*\))")},
      {"a path made from a wide literal", std::regex(R"(\bpath\s*[({]\s*L")")},
      {"a path made from a wide string", std::regex(R"(\bpath\s*[({]\s*std::wstring)")},
      {"a wide literal appended to a path", std::regex(R"(/=?\s*L")")},
      {"a wide literal as a path's extension or file name",
       std::regex(R"(\.(replace_extension|replace_filename)\s*\(\s*L")")},
  };
  const std::vector<fs::path> folders = source_folders();
  for (const scanned_construct& construct : constructs) {
    std::size_t lines_read = 0;
    for (const auto& found : test_support::lines_matching(folders, construct.pattern, lines_read))
      ADD_FAILURE() << found.file.string() << ":" << found.line << ": " << construct.what
                    << " (use platform::file::path_to_text or text_to_path): " << found.text;
    EXPECT_GT(lines_read, 50000u) << "the scan found too few lines to be reading the sources";
  }
}

}  // namespace
}  // namespace platform::file
