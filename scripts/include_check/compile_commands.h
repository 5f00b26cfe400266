#pragma once
// The build's compile database (compile_commands.json, which CMake writes): which object file each
// source file of the tree was compiled into.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace scripts::include_check {

struct compiled_source {
  std::string source;            // from the source root, with "/"
  std::filesystem::path object;  // as the compiler wrote it
};

// The tree's compiled sources. Sources outside the source root and sources generated into a build
// tree inside it (a folder holding a CMakeCache.txt) are left out. Raises std::runtime_error for a
// database that cannot be read or an entry without its object file.
std::vector<compiled_source> read_compile_commands(const std::filesystem::path& database,
                                                   const std::filesystem::path& source_root);

// A command line as a POSIX shell splits it into words: blanks separate them; single quotes keep
// everything, double quotes all but a backslash before ", \, $ or `; elsewhere a backslash keeps
// the next character.
std::vector<std::string> split_command_line(std::string_view command);

}  // namespace scripts::include_check
