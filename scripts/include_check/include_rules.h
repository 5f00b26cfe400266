#pragma once
// Which folder may include which: the directions the build keeps. Folders depend downwards only:
// platform <- foundation <- the programs and libraries (export/frame, export/rules, shapegen,
// picker, shapeload, addin, makelist) and host/. A subsystem never includes another subsystem but
// for the few named exceptions, and only platform/ calls the system's POSIX interface. Inside a
// folder the same holds one level down: its sub-folders form layers, each naming the sub-folders
// below it, so two sub-folders never include each other.
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace scripts::include_check {

// One row of the rules, for a folder written from the repository root with a trailing "/".
// `may_include` and `tests_may_also` list what its files may include, separated by blanks: a
// folder prefix ("platform/"), the files right in a folder but none of its sub-folders
// ("export/rules/*"), or "*" for anything; files in a "tests" folder may also include what
// `tests_may_also` lists. A file follows the row of the longest folder that holds it and may
// include its own folder, but for a sub-folder whose row lists the files right in that folder
// ("export/rules/*"): such a sub-folder stands on those files, so only the folder's tests include
// it. A row inside another row's folder (a sub-folder row) inherits what that row allows outside
// its folder, and its tests what that row's tests may also include; inside the folder it reaches
// only the sub-folders it lists.
struct folder_rule {
  std::string_view folder;
  std::string_view may_include;
  std::string_view tests_may_also;
};

// The rules of this source tree.
std::span<const folder_rule> folder_rules();

// The cycles among the rows of one folder's sub-folders (or among the top rows), each as
// "a/ -> b/ -> a/": a row that lists a folder whose row, directly or through others, lists it back.
// What tests may also include is left out, as nothing includes a test.
std::vector<std::string> cycles(std::span<const folder_rule> rules);

// One #include line of a file.
struct include_line {
  std::string target;   // as written between the quotes or angle brackets
  bool angled = false;  // <...>: a system or library header
};

// Why the include is not allowed in the file (a path from the source root), or nothing when it is.
std::optional<std::string> forbidden(std::string_view file, const include_line& include,
                                     std::span<const folder_rule> rules = folder_rules());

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

}  // namespace scripts::include_check
