/*
 * Completes paths from settings: a relative path is joined below its folder and normalized, and a
 * path naming an existing folder gets a file name added.
 */
#include "foundation/program/paths.h"

#include <system_error>

namespace ucl::program {

std::filesystem::path complete_against(const std::filesystem::path& folder, const std::filesystem::path& path) {
  if (path.empty() || path.is_absolute()) return path;
  return (folder / path).lexically_normal();
}

std::filesystem::path with_file_if_folder(const std::filesystem::path& path, std::string_view file_name) {
  std::error_code not_there;
  // With the error_code form, a path that cannot be checked counts as no folder instead of
  // throwing.
  if (!path.empty() && std::filesystem::is_directory(path, not_there)) return path / file_name;
  return path;
}

}  // namespace ucl::program
