#include "export/frame/setting_paths.h"

#include <algorithm>
#include <system_error>

#include "platform/text/text.h"

namespace qmesprit {
namespace {

std::filesystem::path with_forward_slashes(std::string text) {
  std::replace(text.begin(), text.end(), '\\', '/');
  return std::filesystem::path(text);
}

std::filesystem::path complete_against(const std::filesystem::path& folder, const std::filesystem::path& path) {
  if (path.empty() || path.is_absolute()) return path;
  return (folder / path).lexically_normal();
}

}  // namespace

std::filesystem::path path_from_setting(std::string_view utf8_text) { return with_forward_slashes(std::string(utf8_text)); }

std::filesystem::path path_from_ansi(std::string_view ansi_text) {
  return with_forward_slashes(platform::text::wide_to_utf8(platform::text::ansi_to_wide(ansi_text)));
}

std::string ansi_text(const std::filesystem::path& path) {
  return platform::text::wide_to_ansi(platform::text::utf8_to_wide(path.string()));
}

std::filesystem::path complete_path(const std::filesystem::path& path) {
  return complete_against(std::filesystem::current_path(), path);
}

std::filesystem::path resolve_dir_or_path(const std::filesystem::path& path, std::string_view file_name) {
  std::filesystem::path completed = complete_path(path);
  std::error_code not_there;
  if (!completed.empty() && std::filesystem::is_directory(completed, not_there)) completed /= file_name;
  return completed;
}

std::filesystem::path complete_beside(const std::filesystem::path& path, const std::filesystem::path& file) {
  return complete_against(complete_path(file).parent_path(), path);
}

}  // namespace qmesprit
