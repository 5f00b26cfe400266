#pragma once
// Which folder may call which: the same directions as the includes, checked on the compiled code.
// A function declared in a folder's header but defined only in a folder above it compiles and
// links, yet runs the dependency up where no #include shows it. So every symbol an object file
// needs, when some object file of the tree defines it, must be defined in a folder the needing
// source may include.
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "scripts/include_check/include_rules.h"
#include "scripts/include_check/object_symbols.h"

namespace scripts::include_check {

// One compiled source file of the tree (a path from the source root) with its object's symbols.
struct compiled_file {
  std::string source;
  object_symbols symbols;
};

struct call_violation {
  std::string file;        // the source that needs the symbol
  std::string symbol;      // mangled
  std::string defined_in;  // the sources that define it, joined by blanks
  std::string rule;
};

// Every symbol that a file needs and that only files it may not include define, by file and symbol.
// Symbols that no file of the tree defines (the libraries') are not the check's concern.
std::vector<call_violation> upward_calls(std::span<const compiled_file> files,
                                         std::span<const folder_rule> rules = folder_rules());

// The object files of the tree's sources that the compile database names, with their symbols.
// Raises std::runtime_error when the database or an object cannot be read (the build must have run).
std::vector<compiled_file> read_compiled_tree(const std::filesystem::path& compile_commands,
                                              const std::filesystem::path& source_root);

}  // namespace scripts::include_check
