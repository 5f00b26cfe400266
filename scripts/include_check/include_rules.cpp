#include "scripts/include_check/include_rules.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <vector>

#include "scripts/tree/source_tree.h"

namespace scripts::include_check {
namespace {

// One row per folder, read top to bottom; a sub-folder row follows the row of its folder and
// lists, lowest layer first, the sub-folders it stands on.
constexpr std::array rules_of_this_tree{
    // Each layer of the platform stand-ins names the layers it stands on: Win32 codes and text at
    // the bottom, then processes, files, the stores over files, COM over the registry, the database
    // over COM. Their tests share the helpers in platform/testing/.
    folder_rule{"platform/", "platform/", "platform/testing/"},
    folder_rule{"platform/system/", "", ""},
    folder_rule{"platform/text/", "", ""},
    folder_rule{"platform/testing/", "", ""},
    folder_rule{"platform/logging/", "platform/text/", ""},
    folder_rule{"platform/xml/", "platform/text/", ""},
    folder_rule{"platform/process/", "platform/system/ platform/text/", ""},
    folder_rule{"platform/file/", "platform/system/ platform/text/ platform/process/", ""},
    folder_rule{"platform/registry/", "platform/system/ platform/text/ platform/process/ platform/file/", ""},
    folder_rule{"platform/ini/", "platform/system/ platform/text/ platform/process/ platform/file/", ""},
    folder_rule{"platform/version/", "platform/system/ platform/text/ platform/process/ platform/file/", ""},
    folder_rule{"platform/window/", "platform/system/ platform/text/ platform/process/ platform/file/", ""},
    folder_rule{"platform/environment/",
                "platform/system/ platform/text/ platform/process/ platform/file/ platform/registry/", ""},
    folder_rule{"platform/com/", "platform/system/ platform/text/ platform/process/ platform/file/ platform/registry/",
                ""},
    folder_rule{"platform/db/",
                "platform/system/ platform/text/ platform/process/ platform/file/ platform/registry/ platform/com/",
                ""},
    // The foundation's layers: the programs' two logs, the resource texts that report into them,
    // the errors that carry those texts, the helpers that raise the errors, and the program frame
    // that sets them all up. Beside them, on the platform alone, the registry class that the shape
    // generator and the tool-list import share.
    folder_rule{"foundation/", "platform/ foundation/", ""},
    folder_rule{"foundation/wl_registry/", "", ""},
    folder_rule{"foundation/logs/", "", ""},
    folder_rule{"foundation/i18n/", "foundation/logs/", ""},
    folder_rule{"foundation/errors/", "foundation/logs/ foundation/i18n/", ""},
    folder_rule{"foundation/utils/", "foundation/logs/ foundation/i18n/ foundation/errors/", ""},
    folder_rule{"foundation/program/", "foundation/logs/ foundation/i18n/ foundation/errors/ foundation/utils/", ""},
    // The export program: its frame stands on its rules, never the reverse. The rules' notation
    // is written in the types of the rules' own files, and the tables in the notation (through
    // export/rules/tables/table_builder.h); the rules' own files, which both stand on, include
    // neither (their tests do).
    folder_rule{"export/frame/", "platform/ foundation/ export/frame/ export/rules/", "data/"},
    folder_rule{"export/rules/", "platform/ foundation/ export/rules/", "data/"},
    folder_rule{"export/rules/notation/", "export/rules/*", ""},
    folder_rule{"export/rules/tables/", "export/rules/* export/rules/notation/", ""},
    folder_rule{"shapegen/", "platform/ foundation/ shapegen/", "data/"},
    folder_rule{"shapegen/geometry/", "", ""},
    folder_rule{"shapegen/program/", "shapegen/geometry/", ""},
    folder_rule{"picker/", "platform/ foundation/ picker/", "data/"},
    folder_rule{"picker/core/", "", ""},
    folder_rule{"picker/settings/", "picker/core/", ""},
    folder_rule{"picker/db/", "picker/core/ picker/settings/", ""},
    folder_rule{"picker/presenters/", "picker/core/ picker/settings/ picker/db/", ""},
    folder_rule{"picker/run/", "picker/core/ picker/settings/ picker/db/ picker/presenters/", ""},
    folder_rule{"picker/views/", "picker/core/ picker/settings/ picker/db/ picker/presenters/", ""},
    folder_rule{"picker/screenshots/", "picker/core/ picker/settings/ picker/db/ picker/presenters/ picker/views/", ""},
    // The COM libraries see the CAM host through its interfaces only; the loader's interface is the
    // add-in's one door into the loader.
    folder_rule{"shapeload/", "platform/ foundation/ shapeload/ host/interfaces/", "data/ host/testing/"},
    folder_rule{"shapeload/interface/", "", ""},
    folder_rule{"shapeload/dxf/", "", "shapeload/tests/"},
    folder_rule{"shapeload/loader/", "shapeload/interface/ shapeload/dxf/", ""},
    folder_rule{"shapeload/server/", "shapeload/interface/ shapeload/loader/", ""},
    // Its tests read the tool-list file back through the import's reader.
    folder_rule{"addin/", "platform/ foundation/ addin/ shapeload/interface/ host/interfaces/",
                "data/ host/testing/ makelist/core/ makelist/reader/"},
    folder_rule{"addin/services/", "", ""},
    folder_rule{"addin/registry/", "addin/services/", ""},
    folder_rule{"addin/setup/", "addin/services/", ""},
    folder_rule{"addin/connect/", "addin/services/ addin/registry/ addin/setup/", ""},
    folder_rule{"addin/knowledge/", "addin/services/", "addin/tests/"},
    folder_rule{"addin/import/", "addin/services/ addin/knowledge/", "addin/tests/ addin/connect/ addin/commands/"},
    folder_rule{"addin/toollist/", "addin/services/ addin/setup/", "addin/tests/"},
    folder_rule{"addin/commands/",
                "addin/services/ addin/registry/ addin/setup/ addin/connect/ addin/import/ addin/toollist/", ""},
    folder_rule{"addin/server/", "addin/connect/ addin/commands/", ""},
    folder_rule{"makelist/", "platform/ foundation/ makelist/", "data/"},
    folder_rule{"makelist/core/", "", ""},
    folder_rule{"makelist/database/", "makelist/core/", ""},
    folder_rule{"makelist/reader/", "makelist/core/ makelist/database/", ""},
    folder_rule{"makelist/window/", "makelist/core/ makelist/database/", ""},
    folder_rule{"makelist/views/", "makelist/core/ makelist/database/ makelist/window/", ""},
    folder_rule{"makelist/startup/", "makelist/core/ makelist/database/ makelist/reader/ makelist/window/", ""},
    folder_rule{"host/", "platform/ foundation/ host/", "data/"},
    folder_rule{"host/interfaces/", "", ""},
    folder_rule{"host/control/", "host/interfaces/", ""},
    folder_rule{"host/model/", "host/interfaces/ host/control/", ""},
    folder_rule{"host/camhost/", "host/interfaces/ host/control/", ""},
    folder_rule{"host/testing/", "host/interfaces/ host/control/", ""},
    folder_rule{"data/", "platform/ data/", "*"},
    // Both roads end to end: the programs are run, never included.
    folder_rule{"e2e/", "platform/ e2e/ data/", ""},
    // A benchmark includes whatever it measures, and the benchmarks' shared helpers.
    folder_rule{"bench/", "*", ""},
    folder_rule{"bench/common/", "", ""},
    folder_rule{"bench/addin_import/", "bench/common/", ""},
    folder_rule{"bench/dbgen/", "bench/common/", ""},
    folder_rule{"bench/dxf/", "bench/common/", ""},
    folder_rule{"bench/export/", "bench/common/", ""},
    folder_rule{"bench/host/", "bench/common/", ""},
    folder_rule{"bench/knowledge/", "bench/common/", ""},
    folder_rule{"bench/shapegen/", "bench/common/", ""},
    folder_rule{"bench/shapeload/", "bench/common/", ""},
    folder_rule{"scripts/", "platform/ scripts/", ""},
};

// The system's own interface, which only platform/ may call.
// clang-format off
constexpr std::array posix_headers{std::string_view("unistd.h"), std::string_view("fcntl.h"),
                                   std::string_view("dlfcn.h"),  std::string_view("dirent.h"),
                                   std::string_view("pthread.h"), std::string_view("spawn.h"),
                                   std::string_view("poll.h"),   std::string_view("pwd.h"),
                                   std::string_view("grp.h"),    std::string_view("termios.h")};
constexpr std::array posix_folders{std::string_view("sys/"), std::string_view("arpa/"),
                                   std::string_view("netinet/")};
// clang-format on

std::vector<std::string_view> words(std::string_view list) {
  std::vector<std::string_view> found;
  while (!list.empty()) {
    const std::size_t end = list.find(' ');
    if (end != 0) found.push_back(list.substr(0, end));
    list = end == std::string_view::npos ? std::string_view() : list.substr(end + 1);
  }
  return found;
}

// Whether an entry of a list names the target: "*" anything, "x/*" the files right in x/, else a
// folder prefix.
bool names(std::string_view entry, std::string_view target) {
  if (entry == "*") return true;
  if (entry.ends_with("/*")) {
    entry.remove_suffix(1);
    return target.starts_with(entry) && target.find('/', entry.size()) == std::string_view::npos;
  }
  return target.starts_with(entry);
}

bool any_names(std::string_view list, std::string_view target) {
  const auto entries = words(list);
  return std::any_of(entries.begin(), entries.end(), [&](std::string_view entry) { return names(entry, target); });
}

// The row of the longest folder that holds the path, leaving out `except`.
const folder_rule* row_holding(std::string_view path, std::span<const folder_rule> rules,
                               const folder_rule* except = nullptr) {
  const folder_rule* found = nullptr;
  for (const folder_rule& rule : rules)
    if (&rule != except && path.starts_with(rule.folder) && (!found || rule.folder.size() > found->folder.size()))
      found = &rule;
  return found;
}

// The row of the folder that a sub-folder row lies in; nothing for a top row.
const folder_rule* parent_of(const folder_rule& rule, std::span<const folder_rule> rules) {
  return row_holding(rule.folder, rules, &rule);
}

// The sub-folder row that holds the target and lists the files right in the row's folder
// ("export/rules/*"): a layer standing on those files, which they therefore may not include.
const folder_rule* layer_above(const folder_rule& rule, std::string_view target, std::span<const folder_rule> rules) {
  const std::string files_right_in = std::string(rule.folder) + "*";
  for (const folder_rule& sub : rules) {
    if (&sub == &rule || !target.starts_with(sub.folder) || parent_of(sub, rules) != &rule) continue;
    if (const auto entries = words(sub.may_include); std::ranges::find(entries, files_right_in) != entries.end())
      return &sub;
  }
  return nullptr;
}

// Whether the row's own list names the target. Below a layer above the row's files, only an entry
// that reaches beyond the row's own folder counts, not the folder itself or one holding it.
bool lists(const folder_rule& rule, std::string_view target, bool below_layer_above) {
  const auto entries = words(rule.may_include);
  return std::any_of(entries.begin(), entries.end(), [&](std::string_view entry) {
    if (below_layer_above && (entry == "*" || rule.folder.starts_with(entry))) return false;
    return names(entry, target);
  });
}

bool allows(const folder_rule& rule, std::string_view target, bool from_tests, std::span<const folder_rule> rules) {
  // A folder's tests stand above all of it; its other files only above what no layer stands on.
  const bool below_layer_above = !from_tests && layer_above(rule, target, rules);
  if ((target.starts_with(rule.folder) && !below_layer_above) || lists(rule, target, below_layer_above)) return true;
  if (from_tests && any_names(rule.tests_may_also, target)) return true;
  const folder_rule* parent = parent_of(rule, rules);
  if (!parent) return false;
  if (from_tests && any_names(parent->tests_may_also, target)) return true;
  return !target.starts_with(parent->folder) && allows(*parent, target, from_tests, rules);
}

std::string why_not(const folder_rule& rule, std::span<const folder_rule> rules) {
  const folder_rule* parent = parent_of(rule, rules);
  std::string why = std::string(rule.folder) + " may include ";
  if (!rule.may_include.empty()) why += rule.may_include;
  else if (parent) why += "no other folder of " + std::string(parent->folder);
  else why += "only itself";
  if (!rule.tests_may_also.empty()) why += " (its tests also " + std::string(rule.tests_may_also) + ")";
  if (parent) why += ", and outside " + std::string(parent->folder) + " what that folder may include";
  return why + ", written from the repository root";
}

bool is_posix(std::string_view header) {
  return std::find(posix_headers.begin(), posix_headers.end(), header) != posix_headers.end() ||
         std::any_of(posix_folders.begin(), posix_folders.end(),
                     [&](std::string_view f) { return header.starts_with(f); });
}

// Whether a row's own list (its tests' left aside: nothing includes a test) reaches into the
// folder of another row.
bool reaches(const folder_rule& from, const folder_rule& to) {
  const auto entries = words(from.may_include);
  return std::any_of(entries.begin(), entries.end(), [&](std::string_view entry) {
    return entry != from.folder && (names(entry, to.folder) || entry.starts_with(to.folder));
  });
}

void collect_cycles(std::size_t at, const std::vector<std::vector<std::size_t>>& edges, std::vector<std::size_t>& path,
                    std::vector<bool>& done, std::vector<std::vector<std::size_t>>& found) {
  if (const auto seen = std::find(path.begin(), path.end(), at); seen != path.end()) {
    std::vector<std::size_t> cycle(seen, path.end());
    std::rotate(cycle.begin(), std::min_element(cycle.begin(), cycle.end()), cycle.end());
    if (std::find(found.begin(), found.end(), cycle) == found.end()) found.push_back(std::move(cycle));
    return;
  }
  if (done[at]) return;
  path.push_back(at);
  for (std::size_t next : edges[at]) collect_cycles(next, edges, path, done, found);
  path.pop_back();
  done[at] = true;
}

}  // namespace

std::span<const folder_rule> folder_rules() { return rules_of_this_tree; }

std::vector<std::string> cycles(std::span<const folder_rule> rules) {
  // Rows of one folder (or the top rows among themselves) are the layers that must not loop.
  std::vector<const folder_rule*> parents;
  for (const folder_rule& rule : rules) parents.push_back(parent_of(rule, rules));
  std::vector<std::vector<std::size_t>> edges(rules.size());
  for (std::size_t from = 0; from < rules.size(); ++from)
    for (std::size_t to = 0; to < rules.size(); ++to)
      if (from != to && parents[from] == parents[to] && reaches(rules[from], rules[to])) edges[from].push_back(to);
  std::vector<std::vector<std::size_t>> found;
  std::vector<bool> done(rules.size());
  std::vector<std::size_t> path;
  for (std::size_t start = 0; start < rules.size(); ++start) collect_cycles(start, edges, path, done, found);
  std::vector<std::string> described;
  for (const auto& cycle : found) {
    std::string text;
    for (std::size_t row : cycle) text += std::string(rules[row].folder) + " -> ";
    described.push_back(text + std::string(rules[cycle.front()].folder));
  }
  return described;
}

std::optional<std::string> forbidden(std::string_view file, const include_line& include,
                                     std::span<const folder_rule> rules) {
  if (include.angled) {
    if (is_posix(include.target) && !file.starts_with("platform/"))
      return "only platform/ calls the system's POSIX interface; use the platform layer that wraps it";
    return std::nullopt;
  }
  const folder_rule* rule = row_holding(file, rules);
  if (!rule) return "the folder has no include rule; add its row to the include check";
  const bool from_tests = scripts::tree::in_tests_folder(file);
  if (allows(*rule, include.target, from_tests, rules)) return std::nullopt;
  if (const folder_rule* above = from_tests ? nullptr : layer_above(*rule, include.target, rules))
    return std::string(above->folder) + " stands on the files right in " + std::string(rule->folder) +
           ", which therefore may not include it";
  return why_not(*rule, rules);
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
  const std::vector<std::string> files = scripts::tree::source_files(root, [](const std::filesystem::path& path) {
    const std::string extension = path.extension().string();
    return extension == ".cpp" || extension == ".h" || extension == ".cc" || extension == ".hpp";
  });
  std::vector<violation> found;
  for (const std::string& file : files) {
    std::ifstream in(root / file);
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

}  // namespace scripts::include_check
