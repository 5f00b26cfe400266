#pragma once
// Which folder may include which: the directions the build keeps. Folders depend downwards only:
// platform <- foundation <- the programs and libraries (export/frame, export/rules, shapegen,
// picker, shapeload, addin, makelist) and host/. A subsystem never includes another subsystem but
// for the few named exceptions, and only platform/ calls the system's POSIX interface.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qm::include_check {

// One #include line of a file.
struct include_line {
  std::string target;   // as written between the quotes or angle brackets
  bool angled = false;  // <...>: a system or library header
};

// Why the include is not allowed in the file (a path from the source root), or nothing when it is.
std::optional<std::string> forbidden(std::string_view file, const include_line& include);

// The include of one line of source text, or nothing when the line is no #include.
std::optional<include_line> parse_include(std::string_view line);

struct violation {
  std::string file;  // from the source root
  int line = 0;
  std::string include;
  std::string rule;
};

// Every forbidden include in the C++ files below the source root; hidden folders and build trees
// (folders holding a CMakeCache.txt) are left out.
std::vector<violation> check_tree(const std::filesystem::path& root);

}  // namespace qm::include_check
