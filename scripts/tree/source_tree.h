#pragma once
// The source files of a tree, as the checks of the build read them: hidden folders and build trees
// (folders holding a CMakeCache.txt) are left out; and which of them are tests.
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace scripts::tree {

// The files below the source root whose path `wanted` takes, as paths from the root with "/"
// between folders, sorted.
std::vector<std::string> source_files(const std::filesystem::path& root,
                                      const std::function<bool(const std::filesystem::path&)>& wanted);

// Whether the file (a path from the source root) lies in a tests/ folder.
bool in_tests_folder(std::string_view file);

}  // namespace scripts::tree
