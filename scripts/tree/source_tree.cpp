/*
 * Walks the tree below root depth-first, pruning hidden folders and build trees. Every other entry
 * that is no folder and that wanted accepts is kept as a root-relative path with "/" separators.
 */
#include "scripts/tree/source_tree.h"

#include <algorithm>

namespace scripts::tree {

std::vector<std::string> source_files(const std::filesystem::path& root,
                                      const std::function<bool(const std::filesystem::path&)>& wanted) {
  namespace fs = std::filesystem;
  std::vector<std::string> files;
  for (auto entry = fs::recursive_directory_iterator(root); entry != fs::recursive_directory_iterator(); ++entry) {
    const fs::path& path = entry->path();
    if (entry->is_directory()) {
      // The folder is pruned by its name or by a CMakeCache.txt directly inside it.
      // disable_recursion_pending stops the descent, and the continue skips the folder itself.
      if (path.filename().string().starts_with(".") || fs::exists(path / "CMakeCache.txt"))
        entry.disable_recursion_pending();
      continue;
    }
    if (wanted(path)) files.push_back(path.lexically_relative(root).generic_string());
  }
  std::sort(files.begin(), files.end());
  return files;
}

bool in_tests_folder(std::string_view file) {
  // "a/tests/b.cpp" counts, but "mytests/b.cpp" does not.
  return file.starts_with("tests/") || file.find("/tests/") != std::string_view::npos;
}

}  // namespace scripts::tree
