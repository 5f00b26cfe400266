#pragma once
// The program's own source files, read as text: for tests that check every call against a table,
// such as every resource key against its English text, and for tests that keep a construct out of
// the sources, such as a path converted to wide text by the standard library.
#include <filesystem>
#include <fstream>
#include <functional>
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

struct source_line {
  std::filesystem::path file;
  int line = 0;
  std::string text;
};

enum class test_folders { skipped, read };

// Every line of the .cpp and .h files below the folders, comment lines left out; test folders
// ("tests") as asked.
inline void for_each_source_line(std::span<const std::filesystem::path> folders, test_folders tests,
                                 const std::function<void(const source_line&)>& visit) {
  for (const std::filesystem::path& folder : folders) {
    for (auto entry = std::filesystem::recursive_directory_iterator(folder);
         entry != std::filesystem::recursive_directory_iterator(); ++entry) {
      if (entry->is_directory() && tests == test_folders::skipped && entry->path().filename() == "tests") {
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
        visit({entry->path(), number, text});
      }
    }
  }
}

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
  for_each_source_line(folders, test_folders::skipped, [&](const source_line& line) {
    for (auto found = std::sregex_iterator(line.text.begin(), line.text.end(), call); found != std::sregex_iterator();
         ++found)
      calls.push_back({line.file, line.line, (*found)[1].str(), (*found)[3].str()});
  });
  return calls;
}

// The code of a line as the compiler sees its constructs: without the comment at its end, and
// with the characters inside string and character literals blanked (the quotes and a prefix such
// as L stay), so that "/L" in a literal is no division.
inline std::string code_of(const std::string& line) {
  std::string code;
  char quote = 0;
  for (std::size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    if (quote) {
      if (c == quote) {
        quote = 0;
        code += c;
      } else {
        code += ' ';
        if (c == '\\' && i + 1 < line.size()) {  // an escaped character, a quote among them
          code += ' ';
          ++i;
        }
      }
    } else if (c == '"' || c == '\'') {
      quote = c;
      code += c;
    } else if (c == '/' && i + 1 < line.size() && line[i + 1] == '/') {
      break;
    } else {
      code += c;
    }
  }
  return code;
}

// The lines of the .cpp and .h files below the folders, test folders included, whose code matches
// the pattern; `lines_read` counts the lines read, so a caller sees that the scan found the sources.
inline std::vector<source_line> lines_matching(std::span<const std::filesystem::path> folders,
                                               const std::regex& pattern, std::size_t& lines_read) {
  std::vector<source_line> found;
  lines_read = 0;
  for_each_source_line(folders, test_folders::read, [&](const source_line& line) {
    ++lines_read;
    if (std::regex_search(code_of(line.text), pattern)) found.push_back(line);
  });
  return found;
}

}  // namespace platform::test_support
