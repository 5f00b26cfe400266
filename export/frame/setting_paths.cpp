/*
 * Turns setting texts into paths and back, and completes relative paths against the current
 * directory or a file's folder.
 */
#include "export/frame/setting_paths.h"

#include "platform/file/path_text.h"
#include "platform/text/text.h"

namespace qmesprit {

std::filesystem::path path_from_ansi(std::string_view ansi_text) {
  // ANSI text is widened and re-encoded as UTF-8, so it follows the same path_from_setting route
  // as command-line texts.
  return path_from_setting(platform::text::wide_to_utf8(platform::text::ansi_to_wide(ansi_text)));
}

std::string ansi_text(const std::filesystem::path& path) {
  return platform::text::wide_to_ansi(platform::file::path_to_text(path));
}

std::filesystem::path complete_path(const std::filesystem::path& path) {
  return ucl::program::complete_against(std::filesystem::current_path(), path);
}

std::filesystem::path resolve_dir_or_path(const std::filesystem::path& path, std::string_view file_name) {
  return ucl::program::with_file_if_folder(complete_path(path), file_name);
}

std::filesystem::path complete_beside(const std::filesystem::path& path, const std::filesystem::path& file) {
  // The base folder comes from the completed file, so a relative file still gives an absolute
  // base.
  return ucl::program::complete_against(complete_path(file).parent_path(), path);
}

}  // namespace qmesprit
