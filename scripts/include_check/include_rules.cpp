#include "scripts/include_check/include_rules.h"

#include <algorithm>
#include <array>
#include <fstream>

namespace qm::include_check {
namespace {

// One row per folder, read top to bottom; a file follows the row of the longest folder that holds
// it. `may_include` lists folder prefixes; files in a "tests" folder may also include what
// `tests_may_also` lists ("*": anything they measure).
struct folder_rule {
  std::string_view folder;
  std::string_view may_include;
  std::string_view tests_may_also;
};

constexpr std::array folder_rules{
    folder_rule{"platform/", "platform/", ""},
    folder_rule{"foundation/", "platform/ foundation/", ""},
    // The export program: its frame stands on its rules, never the reverse.
    folder_rule{"export/frame/", "platform/ foundation/ export/frame/ export/rules/", "data/"},
    folder_rule{"export/rules/", "platform/ foundation/ export/rules/", "data/"},
    folder_rule{"shapegen/", "platform/ foundation/ shapegen/", "data/"},
    folder_rule{"picker/", "platform/ foundation/ picker/", "data/"},
    // The COM libraries see the CAM host through its interfaces only; the loader's interface is the
    // add-in's one door into the loader.
    folder_rule{"shapeload/", "platform/ foundation/ shapeload/ host/interfaces/", "data/ host/testing/"},
    // Its tests read the tool-list file back through the import's reader.
    folder_rule{"addin/", "platform/ foundation/ addin/ shapeload/interface/ host/interfaces/",
                "data/ host/testing/ makelist/core/ makelist/reader/"},
    // The tool-list import shares the shape generator's registry class.
    folder_rule{"makelist/", "platform/ foundation/ makelist/ shapegen/registry/", "data/"},
    folder_rule{"host/", "platform/ foundation/ host/", "data/"},
    folder_rule{"data/", "platform/ data/", "*"},
    // Both roads end to end: the programs are run, never included.
    folder_rule{"e2e/", "platform/ e2e/ data/", ""},
    folder_rule{"bench/", "*", ""},
    folder_rule{"scripts/", "platform/ scripts/", ""},
};

// The system's own interface, which only platform/ may call.
constexpr std::array posix_headers{std::string_view("unistd.h"), std::string_view("fcntl.h"),
                                   std::string_view("dlfcn.h"),  std::string_view("dirent.h"),
                                   std::string_view("pthread.h"), std::string_view("spawn.h"),
                                   std::string_view("poll.h"),   std::string_view("pwd.h"),
                                   std::string_view("grp.h"),    std::string_view("termios.h")};
constexpr std::array posix_folders{std::string_view("sys/"), std::string_view("arpa/"),
                                   std::string_view("netinet/")};

bool in_tests_folder(std::string_view file) { return file.starts_with("tests/") || file.find("/tests/") != std::string_view::npos; }

bool starts_with_any(std::string_view target, std::string_view prefixes) {
  while (!prefixes.empty()) {
    const std::size_t end = prefixes.find(' ');
    const std::string_view prefix = prefixes.substr(0, end);
    if (prefix == "*" || target.starts_with(prefix)) return true;
    prefixes = end == std::string_view::npos ? std::string_view() : prefixes.substr(end + 1);
  }
  return false;
}

const folder_rule* rule_of(std::string_view file) {
  const folder_rule* found = nullptr;
  for (const folder_rule& rule : folder_rules)
    if (file.starts_with(rule.folder) && (!found || rule.folder.size() > found->folder.size())) found = &rule;
  return found;
}

bool is_posix(std::string_view header) {
  return std::find(posix_headers.begin(), posix_headers.end(), header) != posix_headers.end() ||
         std::any_of(posix_folders.begin(), posix_folders.end(), [&](std::string_view f) { return header.starts_with(f); });
}

}  // namespace

std::optional<std::string> forbidden(std::string_view file, const include_line& include) {
  if (include.angled) {
    if (is_posix(include.target) && !file.starts_with("platform/"))
      return "only platform/ calls the system's POSIX interface; use the platform layer that wraps it";
    return std::nullopt;
  }
  const folder_rule* rule = rule_of(file);
  if (!rule) return "the folder has no include rule; add its row to the include check";
  if (starts_with_any(include.target, rule->may_include)) return std::nullopt;
  if (in_tests_folder(file) && starts_with_any(include.target, rule->tests_may_also)) return std::nullopt;
  std::string why = std::string(rule->folder) + " may include " + std::string(rule->may_include);
  if (!rule->tests_may_also.empty()) why += " (its tests also " + std::string(rule->tests_may_also) + ")";
  return why + ", written from the repository root";
}

std::optional<include_line> parse_include(std::string_view line) {
  const std::size_t hash = line.find_first_not_of(" \t");
  if (hash == std::string_view::npos || line[hash] != '#') return std::nullopt;
  line.remove_prefix(hash + 1);
  line.remove_prefix(std::min(line.find_first_not_of(" \t"), line.size()));
  if (!line.starts_with("include")) return std::nullopt;
  line.remove_prefix(7);
  const std::size_t open = line.find_first_of("<\"");
  if (open == std::string_view::npos) return std::nullopt;
  const char close = line[open] == '<' ? '>' : '"';
  const std::size_t end = line.find(close, open + 1);
  if (end == std::string_view::npos) return std::nullopt;
  return include_line{std::string(line.substr(open + 1, end - open - 1)), close == '>'};
}

std::vector<violation> check_tree(const std::filesystem::path& root) {
  namespace fs = std::filesystem;
  std::vector<violation> found;
  for (auto entry = fs::recursive_directory_iterator(root); entry != fs::recursive_directory_iterator(); ++entry) {
    const fs::path& path = entry->path();
    if (entry->is_directory()) {
      if (path.filename().string().starts_with(".") || fs::exists(path / "CMakeCache.txt"))
        entry.disable_recursion_pending();
      continue;
    }
    const std::string extension = path.extension().string();
    if (extension != ".cpp" && extension != ".h" && extension != ".cc" && extension != ".hpp") continue;
    const std::string file = path.lexically_relative(root).generic_string();
    std::ifstream in(path);
    int number = 0;
    for (std::string text; std::getline(in, text);) {
      ++number;
      const std::optional<include_line> include = parse_include(text);
      if (!include) continue;
      if (std::optional<std::string> why = forbidden(file, *include))
        found.push_back({file, number, include->target, *std::move(why)});
    }
  }
  std::sort(found.begin(), found.end(), [](const violation& a, const violation& b) {
    return a.file != b.file ? a.file < b.file : a.line < b.line;
  });
  return found;
}

}  // namespace qm::include_check
