#pragma once
// Calls of named functions in the program's own source files, found by reading the text: for tests
// that check every call against a table, such as every resource key against its English text.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform::test_support {

struct source_call {
  std::filesystem::path file;
  int line = 0;
  std::string function;
  std::string first_literal;  // the first argument when it is a string literal, else empty
};

// The calls of the functions in the .cpp and .h files below the folders, test folders ("tests")
// and comment lines left out.
inline std::vector<source_call> calls_in_sources(std::span<const std::filesystem::path> folders,
                                                 std::span<const std::string_view> functions) {
  std::string names;
  for (std::string_view function : functions) {
    if (!names.empty()) names += '|';
    names += function;
  }
  const std::regex call("\\b(" + names + ")\\s*\\(\\s*(\"([^\"\\\\]*)\")?");
  std::vector<source_call> calls;
  for (const std::filesystem::path& folder : folders) {
    for (auto entry = std::filesystem::recursive_directory_iterator(folder);
         entry != std::filesystem::recursive_directory_iterator(); ++entry) {
      if (entry->is_directory() && entry->path().filename() == "tests") {
        entry.disable_recursion_pending();
        continue;
      }
      const std::string extension = entry->path().extension().string();
      if (!entry->is_regular_file() || (extension != ".cpp" && extension != ".h")) continue;
      std::ifstream in(entry->path());
      int number = 0;
      for (std::string text; std::getline(in, text);) {
        ++number;
        if (text.find_first_not_of(" \t") == text.find("//")) continue;  // a comment line
        for (auto found = std::sregex_iterator(text.begin(), text.end(), call); found != std::sregex_iterator(); ++found)
          calls.push_back({entry->path(), number, (*found)[1].str(), (*found)[3].str()});
      }
    }
  }
  return calls;
}

}  // namespace platform::test_support
