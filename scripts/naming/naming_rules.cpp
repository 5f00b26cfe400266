/*
 * Finds the names that break the naming rule by combining two readings of the source tree: the
 * tags file that ctags writes, parsed into declared_name records, and a scan of each file's text
 * with its comments and literals blanked, which collects GoogleTest suite and test names and the
 * structs that declare QM_INTERFACE. check_tree drives the run: it lists the .h and .cpp files,
 * writes that list into a temporary folder, runs ctags from the source root, parses the tags and
 * scans every file. It then hands both results and the given-name list to check. check skips what
 * is no declaration, excuses names by convention, snake_case or the list, and flags a given name
 * that has a snake_case twin in its scope, then sorts the findings and drops repeats.
 */
#include "scripts/naming/naming_rules.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <tuple>
#include <utility>

#include "platform/process/process.h"
#include "platform/testing/temp_folder.h"
#include "scripts/tree/source_tree.h"

namespace scripts::naming {
namespace {

namespace fs = std::filesystem;

// Plain ASCII ranges rather than <cctype>, so the result never depends on the locale and no byte
// above 127 counts as a letter.
bool is_lower(char c) { return c >= 'a' && c <= 'z'; }
bool is_capital(char c) { return c >= 'A' && c <= 'Z'; }
bool is_digit(char c) { return c >= '0' && c <= '9'; }
bool is_word_char(char c) { return is_lower(c) || is_capital(c) || is_digit(c) || c == '_'; }

// Empty text, a leading digit or any character other than a letter, digit or underscore fails, so
// is_skipped drops what is no plain identifier.
bool is_identifier(std::string_view name) {
  return !name.empty() && !is_digit(name.front()) && std::all_of(name.begin(), name.end(), is_word_char);
}

// GoogleTest's names: no underscore, which its generated class names use as the separator.
bool follows_test_convention(std::string_view name) {
  // "ToolReader" passes; "Tool_Writer" and "writes_a_tool" fail, the first on its underscore and
  // the second on its small first letter.
  return !name.empty() && is_capital(name.front()) &&
         std::all_of(name.begin(), name.end(), [](char c) { return is_word_char(c) && c != '_'; });
}

// COM names an interface "I" and a capitalised word; a class's own default interface is "_" and
// the class's name, which the list gives.
bool follows_interface_convention(std::string_view name) {
  // The size must exceed 2, so a bare "I" or "IX" fails; "IToolSource" passes, and "Itool" fails
  // on its second letter.
  return name.size() > 2 && name[0] == 'I' && is_capital(name[1]) &&
         std::all_of(name.begin(), name.end(), [](char c) { return is_word_char(c) && c != '_'; });
}

// scan_source matches these as whole words; each call's first two arguments are the suite and the
// test, except in INSTANTIATE_TEST_SUITE_P, whose first argument is a prefix and whose second is
// the suite.
constexpr std::array test_macros{std::string_view("TEST"),
                                 std::string_view("TEST_F"),
                                 std::string_view("TEST_P"),
                                 std::string_view("TYPED_TEST"),
                                 std::string_view("TYPED_TEST_P"),
                                 std::string_view("TYPED_TEST_SUITE"),
                                 std::string_view("INSTANTIATE_TEST_SUITE_P")};

// The identifiers of a macro call's first two arguments, or nothing when the text at `open` is
// no argument list of that shape.
bool first_two_arguments(std::string_view text, std::size_t open, std::string_view& first, std::string_view& second) {
  // Returns the first index at or after `at` that is no blank, or text.size().
  auto skip_blanks = [&](std::size_t at) {
    while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at]))) ++at;
    return at;
  };
  // Returns the end of the run of word characters starting at `at`; it returns `at` itself when
  // there is none.
  auto word_at = [&](std::size_t at) {
    std::size_t end = at;
    while (end < text.size() && is_word_char(text[end])) ++end;
    return end;
  };
  std::size_t at = skip_blanks(open);
  // Blanks and line breaks may come before "(", as in "INSTANTIATE_TEST_SUITE_P(\n    Rows, ...";
  // anything else means the word is used but not called.
  if (at >= text.size() || text[at] != '(') return false;
  at = skip_blanks(at + 1);
  std::size_t end = word_at(at);
  // The first argument may be empty, as in "(, x)"; only the second must be a word.
  // "TEST_F(ToolReader, ReadsATool)" gives "ToolReader" and "ReadsATool".
  first = text.substr(at, end - at);
  at = skip_blanks(end);
  if (at >= text.size() || text[at] != ',') return false;
  at = skip_blanks(at + 1);
  end = word_at(at);
  second = text.substr(at, end - at);
  return !second.empty();
}

// The text with its comments and the insides of its string and character literals blanked out,
// line ends kept: where the macro calls of the code are, and nothing that only mentions one.
std::string code_only(std::string_view text) {
  // The blanked copy keeps every offset and line break of the source, so line_of counts the same
  // lines on it.
  std::string code(text);
  auto blank = [&](std::size_t from, std::size_t to) {
    for (std::size_t i = from; i < std::min(to, code.size()); ++i)
      if (code[i] != '\n') code[i] = ' ';
  };
  for (std::size_t at = 0; at < code.size();) {
    // A quote right after a number (1'000, 0xFF'FF) separates its digits.
    std::size_t word = at;
    while (word > 0 && is_word_char(code[word - 1])) --word;
    // At the quote of 1'000 the word run starts at '1', a digit, so the quote is taken as a
    // separator and not as the start of a character literal.
    const bool after_number = word < at && is_digit(code[word]);
    if (code.compare(at, 2, "//") == 0) {
      // Blanks up to the line end but not the line end itself; a comment on the last line with no
      // line end runs to the end of the text.
      const std::size_t end = std::min(code.find('\n', at), code.size());
      blank(at, end);
      at = end;
    } else if (code.compare(at, 2, "/*") == 0) {
      const std::size_t close = code.find("*/", at + 2);
      const std::size_t end = close == std::string::npos ? code.size() : close + 2;
      blank(at, end);
      at = end;
    } else if (code.compare(at, 2, "R\"") == 0) {  // a raw string: R"delimiter( ... )delimiter"
      // The delimiter lies between R" and "(": for R"x(a)x" the closing text is )x" and the
      // blanking keeps both quotes.
      const std::size_t open = std::min(code.find('(', at), code.size());
      std::string close(1, ')');
      close.append(code, at + 2, open - at - 2).push_back('"');
      const std::size_t found = code.find(close, open);
      const std::size_t end = found == std::string::npos ? code.size() : found + close.size();
      blank(at + 2, end - 1);
      at = end;
    } else if (code[at] == '"' || (code[at] == '\'' && !after_number)) {
      const char quote = code[at];
      std::size_t end = at + 1;
      while (end < code.size() && code[end] != quote && code[end] != '\n') end += code[end] == '\\' ? 2 : 1;
      blank(at + 1, end);
      // Moves past the closing quote; only the inside is blanked, so the quotes stay in place.
      at = end + 1;
    } else {
      ++at;
    }
  }
  return code;
}

int line_of(std::string_view text, std::size_t at) {
  // One-based, and it counts the line ends before `at`; an offset on the first line gives 1.
  return 1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(at), '\n'));
}

// check tests this before anything else, so a skipped name is never reported, not even by the twin
// test.
bool is_skipped(const declared_name& n) {
  // References and imports rather than declarations, ctags' names for unnamed things, operators,
  // destructors (their class is checked) and what ctags reads into a macro's arguments.
  return n.kind == "header" || n.kind == "using" || n.kind == "name" || n.name.starts_with("__anon") ||
         n.name.starts_with("operator") || n.name.starts_with("~") || !is_identifier(n.name);
}

// What the one-spelling check compares: names of data, or names of types; empty for the rest.
std::string category_of(std::string_view kind) {
  // Functions, namespaces, macros and template parameters get the empty category, which check
  // reads as "no twin test". The category is also part of the scope map's entries, so a function
  // never counts as a member's twin.
  if (kind == "member" || kind == "variable" || kind == "local" || kind == "parameter" || kind == "enumerator" ||
      kind == "externvar")
    return "data";
  if (kind == "class" || kind == "struct" || kind == "union" || kind == "enum" || kind == "typedef") return "type";
  return "";
}

}  // namespace

bool is_test_file(std::string_view file) { return scripts::tree::in_tests_folder(file) || file.ends_with("_test.cpp"); }

// Names that come before any header start with "*", so they are allowed in every folder.
given_names given_names::parse(std::istream& text) {
  given_names list;
  std::vector<std::string> folders{"*"};
  for (std::string line; std::getline(text, line);) {
    // Cuts at the first "#" anywhere on the line, so a comment after a header such as "[addin
    // shapeload]  # ..." goes too.
    if (const std::size_t hash = line.find('#'); hash != std::string::npos) line.erase(hash);
    std::istringstream words(line);
    std::string word;
    if (!(words >> word)) continue;
    // The words of a header replace the current folders; "[]" leaves none, so a name listed after
    // it is contained but allowed nowhere.
    if (word.starts_with("[")) {
      std::string header = line.substr(line.find('[') + 1);
      header = header.substr(0, header.find(']'));
      std::istringstream names(header);
      folders.clear();
      for (std::string folder; names >> folder;) folders.push_back(folder);
      continue;
    }
    // Only the first word counts. A name listed under two headers gathers the folders of both in
    // its set.
    list.folders_[word].insert(folders.begin(), folders.end());
  }
  return list;
}

bool given_names::allows(std::string_view name, std::string_view file) const {
  const auto found = folders_.find(name);
  if (found == folders_.end()) return false;
  return std::any_of(found->second.begin(), found->second.end(), [&](const std::string& folder) {
    // The folder must be followed by "/" in the path: "addin" matches "addin/x.cpp" but not
    // "addin_extra/x.cpp", and a folder of several parts such as "export/rules" works the same
    // way.
    return folder == "*" || (file.starts_with(folder) && file.size() > folder.size() && file[folder.size()] == '/');
  });
}

std::vector<declared_name> parse_tags(std::istream& tags) {
  std::vector<declared_name> names;
  for (std::string line; std::getline(tags, line);) {
    // Lines starting with "!" are the tags file's pseudo-tags and are skipped.
    if (line.empty() || line.front() == '!') continue;
    std::vector<std::string> cells;
    std::istringstream row(line);
    for (std::string cell; std::getline(row, cell, '\t');) cells.push_back(cell);
    if (cells.size() < 4) continue;
    // The fourth cell is taken as the kind as written; the third, the address, is not used.
    declared_name name{cells[0], cells[1], 0, cells[3], ""};
    for (std::size_t i = 4; i < cells.size(); ++i) {
      const std::size_t colon = cells[i].find(':');
      if (colon == std::string::npos) continue;
      const std::string key = cells[i].substr(0, colon);
      // std::stoi throws on a line field that is no number; check_tree does not catch it, so the
      // run fails.
      if (key == "line") name.line = std::stoi(cells[i].substr(colon + 1));
      // Keeps the scope field as written, such as "class:ns::type", which check then uses to
      // compare names declared in one scope.
      if (key == "scope") name.scope = cells[i].substr(colon + 1);
    }
    names.push_back(std::move(name));
  }
  return names;
}

void scan_source(std::string_view file, std::string_view source, library_names& found) {
  // Scans the blanked text, so a macro name inside a comment or a string literal never counts.
  const std::string code = code_only(source);
  const std::string_view text = code;
  for (std::size_t at = 0; at < text.size();) {
    if (!is_word_char(text[at])) {
      ++at;
      continue;
    }
    std::size_t end = at;
    while (end < text.size() && is_word_char(text[end])) ++end;
    const std::string_view word = text.substr(at, end - at);
    const bool word_start = at == 0 || !is_word_char(text[at - 1]);
    std::string_view first, second;
    // Records the first argument, which is the interface's own name.
    if (word_start && word == "QM_INTERFACE" && first_two_arguments(text, end, first, second)) {
      found.com_interfaces.insert(std::string(first));
    } else if (word_start && std::find(test_macros.begin(), test_macros.end(), word) != test_macros.end() &&
               first_two_arguments(text, end, first, second)) {
      // Takes the line of the macro's name, even when its arguments continue on later lines.
      const int line = line_of(text, at);
      const bool instantiation = word == "INSTANTIATE_TEST_SUITE_P";
      // "INSTANTIATE_TEST_SUITE_P(Rows, ToolTable, ...)" gives the suite ToolTable and the prefix
      // Rows.
      const std::string_view suite = instantiation ? second : first;
      found.test_suites.insert(std::string(suite));
      // A suite is recorded at each use; the sort and unique in check drop repeats that share a
      // file, line and name.
      found.test_names.push_back({std::string(suite), std::string(file), line, "test suite", ""});
      if (instantiation) {
        if (!first.empty())
          found.test_names.push_back({std::string(first), std::string(file), line, "test prefix", ""});
      } else {
        found.test_names.push_back({std::string(second), std::string(file), line, "test", ""});
      }
    }
    at = end;
  }
}

bool is_snake_case(std::string_view name) {
  return !name.empty() && is_lower(name.front()) &&
         std::all_of(name.begin(), name.end(), [](char c) { return is_lower(c) || is_digit(c) || c == '_'; });
}

bool is_upper_case(std::string_view name) {
  return !name.empty() && is_capital(name.front()) &&
         std::all_of(name.begin(), name.end(), [](char c) { return is_capital(c) || is_digit(c) || c == '_'; });
}

// An underscore goes before a capital that follows a small letter or a digit, or before one that
// ends a run of capitals and is followed by a small letter. For "DBRecordset" the R sits between B
// and e, which gives "db_recordset"; for "ReadDWORD" only the first D qualifies, which gives
// "read_dword".
std::string snake_spelling(std::string_view name) {
  std::string out;
  for (std::size_t i = 0; i < name.size(); ++i) {
    const char c = name[i];
    if (is_capital(c) && i > 0) {
      const bool after_small = is_lower(name[i - 1]) || is_digit(name[i - 1]);
      const bool ends_capitals = is_capital(name[i - 1]) && i + 1 < name.size() && is_lower(name[i + 1]);
      // i > 0 guarantees that out already holds a character, so back() is valid.
      if ((after_small || ends_capitals) && out.back() != '_') out += '_';
    }
    out += is_capital(c) ? static_cast<char>(c - 'A' + 'a') : c;
  }
  return out;
}

std::vector<finding> check(const std::vector<declared_name>& names, const library_names& library,
                           const given_names& given) {
  std::set<std::string> macros;
  // Keyed by file, a tab and the scope, so twins are looked for only within one scope of one file.
  std::map<std::string, std::set<std::pair<std::string, std::string>>> names_in_scope;  // file and scope -> names
  for (const declared_name& n : names) {
    if (n.kind == "macro") macros.insert(n.name);
    // Every name goes in, skipped ones included, so a skipped declaration still counts as a twin.
    names_in_scope[n.file + "\t" + n.scope].insert({n.name, category_of(n.kind)});
  }
  std::vector<finding> found;
  for (const declared_name& n : names) {
    if (is_skipped(n)) continue;
    const bool type_or_function =
        n.kind == "class" || n.kind == "struct" || n.kind == "typedef" || n.kind == "function" || n.kind == "prototype";
    // A fixture class is named as its suite; outside the tests a suite's name is no reason.
    if (type_or_function && is_test_file(n.file) && library.test_suites.contains(n.name) &&
        follows_test_convention(n.name))
      continue;
    if (type_or_function && library.com_interfaces.contains(n.name) && follows_interface_convention(n.name)) continue;
    if (n.kind == "macro" && is_upper_case(n.name)) continue;
    // A macro's call that ctags reads as a function.
    if ((n.kind == "function" || n.kind == "prototype") && is_upper_case(n.name) && macros.contains(n.name)) continue;
    // A macro must be UPPER_CASE, so a snake_case macro such as "lib_max" falls through to the
    // list.
    if (is_snake_case(n.name) && n.kind != "macro") continue;
    if (!given.allows(n.name, n.file)) {
      found.push_back(
          {n.file, n.line, n.name,
           given.contains(n.name)
               ? "a given name, but not one of this folder: the list of given names says where it may be declared"
               : "neither lower_snake_case nor a given name (" + n.kind + ")"});
      continue;
    }
    // A function and a variable of the same words are a property and its storage, and two
    // functions may be overloads of different meaning; two variables or two types of the same
    // words are one thing. A one-word name may differ from another by case alone on purpose, as
    // the formulas' quantities A and a do.
    const std::string category = category_of(n.kind);
    const std::string twin = snake_spelling(n.name);
    // A one-word name such as "A" or "Tool" has no underscore in its snake spelling and is left
    // out.
    if (category.empty() || twin.find('_') == std::string::npos) continue;
    const auto& beside = names_in_scope[n.file + "\t" + n.scope];
    // In struct program_settings, "PortName" and "port_name" are both members, both "data", so
    // PortName is reported; "StartMode" has no "start_mode" beside it and passes.
    if (twin != n.name && beside.contains({twin, category}))
      found.push_back(
          {n.file, n.line, n.name, "declared as " + twin + " too in the same scope: one thing, one spelling"});
  }
  // The list never excuses these names: listing "Tool_Writer" would not stop its finding.
  for (const declared_name& n : library.test_names)
    if (!follows_test_convention(n.name))
      found.push_back({n.file, n.line, n.name, "a GoogleTest " + n.kind + " name: capitals, no underscore"});
  std::sort(found.begin(), found.end(), [](const finding& a, const finding& b) {
    return std::tie(a.file, a.line, a.name) < std::tie(b.file, b.line, b.name);
  });
  // A name found more than once at one line, by ctags or by the macro scan, is reported once;
  // std::sort is not stable, so which of their reasons is kept is not fixed.
  found.erase(std::unique(found.begin(), found.end(),
                          [](const finding& a, const finding& b) {
                            return a.file == b.file && a.line == b.line && a.name == b.name;
                          }),
              found.end());
  return found;
}

std::vector<std::string> source_files(const fs::path& root) {
  return scripts::tree::source_files(root, [](const fs::path& path) {
    fs::path name = path.filename();
    // "a.cpp.in" is judged by "a.cpp", so templates are read as sources.
    if (name.extension() == ".in") name = name.stem();
    const std::string extension = name.extension().string();
    return extension == ".cpp" || extension == ".h";
  });
}

std::vector<finding> check_tree(const fs::path& root, const given_names& given) {
  const std::vector<std::string> files = source_files(root);
  // Holds the file list and the tags file, and lives until the function returns.
  const platform::test_support::temp_folder work;
  {
    std::ofstream list(work.path() / "files");
    for (const std::string& file : files) list << file << '\n';
  }
  platform::process::start_options options;
  // Run from the root, so the listed relative paths resolve and the tags' file cells are paths
  // from the root, the same form scan_source and given_names use.
  options.working_directory = root;
  const platform::process::start_result run = platform::process::run_and_wait(
      {"ctags", "--language-force=C++", "--kinds-C++=*", "--kinds-C++=-U", "--fields=+nKZ", "--excmd=number", "-L",
       (work.path() / "files").string(), "-f", (work.path() / "tags").string()},
      options);
  if (!run.started) throw std::runtime_error("cannot run ctags (Debian package universal-ctags): " + run.error_text);
  // value_or(-1) covers a run that has no exit code.
  if (run.exit_code != 0) throw std::runtime_error("ctags ended with " + std::to_string(run.exit_code.value_or(-1)));
  std::ifstream tags(work.path() / "tags");
  const std::vector<declared_name> names = parse_tags(tags);
  library_names library;
  for (const std::string& file : files) {
    // Binary mode reads the bytes as they are, without any newline translation.
    std::ifstream in(root / file, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    scan_source(file, text, library);
  }
  return check(names, library, given);
}

}  // namespace scripts::naming
