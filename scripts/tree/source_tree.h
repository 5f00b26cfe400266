#pragma once
// The source files of a tree, as the checks of the build read them: hidden folders and build trees
// (folders holding a CMakeCache.txt) are left out.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace scripts::tree {

// The files below the source root whose path `wanted` takes, as paths from the root with "/"
// between folders, sorted.
std::vector<std::string> source_files(const std::filesystem::path& root,
                                      const std::function<bool(const std::filesystem::path&)>& wanted);

}  // namespace scripts::tree
