#include "foundation/program/paths.h"

#include <algorithm>
#include <string>
#include <system_error>

namespace ucl::program {

std::filesystem::path path_from_setting(std::string_view utf8_text) {
  std::string text(utf8_text);
  std::replace(text.begin(), text.end(), '\\', '/');
  return std::filesystem::path(text);
}

std::filesystem::path complete_against(const std::filesystem::path& folder, const std::filesystem::path& path) {
  if (path.empty() || path.is_absolute()) return path;
  return (folder / path).lexically_normal();
}

std::filesystem::path with_file_if_folder(const std::filesystem::path& path, std::string_view file_name) {
  std::error_code not_there;
  if (!path.empty() && std::filesystem::is_directory(path, not_there)) return path / file_name;
  return path;
}

}  // namespace ucl::program
