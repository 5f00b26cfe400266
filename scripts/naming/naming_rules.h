#pragma once
// The naming rule, checked: every name declared in the tree's C++ files is lower_snake_case (a
// macro UPPER_CASE), unless it is a given name. A given name keeps the spelling that the system
// itself, the host's object model, Windows or a library give it; it is allowed where the list
// of given names says (given_names.txt, grouped by where each name comes from and by the folders it
// is declared in). Two libraries decide names by their own convention, which the check reads from
// the code: GoogleTest's suite and test names (TEST, TEST_F, TEST_P, TYPED_TEST, TYPED_TEST_P,
// TYPED_TEST_SUITE, INSTANTIATE_TEST_SUITE_P) are written in capitals without underscores, and so
// is a test file's fixture class, named as its suite; and a COM interface (one that declares
// QM_INTERFACE) is named "I" and a capitalised word, or "_" and its class's given name. A name of
// the production code is never excused by a suite of the same name: it is snake_case or given.
//
// The declared names come from universal-ctags (Debian package universal-ctags), which lists the
// types, functions, members, variables, constants, enumerators, namespaces, macros, parameters,
// template parameters and local variables of every file.
#include <filesystem>
#include <istream>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace scripts::naming {

// The names the list gives, each with the folders it may be declared in ("*" for every folder).
class given_names {
 public:
  // Reads the list: "#" starts a comment; a line "[folder folder ...]" names the folders of the
  // names below it, each written from the source root without a trailing "/" ("*" for all); any
  // other line holds one name.
  static given_names parse(std::istream& text);

  // Whether the name may be declared in the file (a path from the source root).
  bool allows(std::string_view name, std::string_view file) const;
  bool contains(std::string_view name) const { return folders_.contains(std::string(name)); }

 private:
  std::map<std::string, std::set<std::string>, std::less<>> folders_;
};

// One name that ctags lists.
struct declared_name {
  std::string name;
  std::string file;  // from the source root
  int line = 0;
  std::string kind;   // ctags' long kind: class, function, local, macro, member, tparam, ...
  std::string scope;  // the enclosing scope as ctags writes it ("class:ns::type"), or empty
};

// The lines of a tags file written with --fields=+nKZ --excmd=number.
std::vector<declared_name> parse_tags(std::istream& tags);

// What the code says about names that follow a library's convention.
struct library_names {
  std::set<std::string> test_suites;      // GoogleTest suites, which are also fixture classes
  std::vector<declared_name> test_names;  // suite and test names as the macros write them
  std::set<std::string> com_interfaces;   // structs that declare QM_INTERFACE
};

// Reads the GoogleTest macros and the COM interface declarations of one file's text.
void scan_source(std::string_view file, std::string_view text, library_names& found);

// Whether the file (a path from the source root) is a test's: one in a tests/ folder, or a test
// program's source named *_test.cpp (the end-to-end tests).
bool is_test_file(std::string_view file);

bool is_snake_case(std::string_view name);
bool is_upper_case(std::string_view name);
// The lower_snake_case spelling of a name written in capitals ("ReadDWORD" -> "read_dword").
std::string snake_spelling(std::string_view name);

struct finding {
  std::string file;
  int line = 0;
  std::string name;
  std::string why;
};

// Every name against the rule. Besides names that are neither snake_case nor given, it finds a
// given name whose snake_case spelling is declared in the same scope as well: one thing under two
// spellings.
std::vector<finding> check(const std::vector<declared_name>& names, const library_names& library,
                           const given_names& given);

// The C++ files below the source root (.h, .cpp and their .in templates), hidden folders and build
// trees (folders holding a CMakeCache.txt) left out, as paths from the root.
std::vector<std::string> source_files(const std::filesystem::path& root);

// Lists the names of the tree's files with ctags and checks them. Throws std::runtime_error when
// ctags cannot be run.
std::vector<finding> check_tree(const std::filesystem::path& root, const given_names& given);

}  // namespace scripts::naming
