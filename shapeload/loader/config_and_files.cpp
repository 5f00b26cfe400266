// The configuration file and the tests of files and folders.
#include <fstream>
#include <system_error>

#include "platform/file/path_text.h"
#include "platform/text/text.h"
#include "platform/ini/profile.h"
#include "shapeload/loader/loader_functions.h"

namespace shapeload::Functions {
namespace {

// The size of the buffer the configuration values are read into.
constexpr std::size_t value_buffer = 255;

}  // namespace

std::wstring GetCfgValue(std::wstring_view section, std::wstring_view key, std::wstring_view default_value,
                         const std::filesystem::path& file) {
  return platform::ini::get_private_profile_string(section, key, default_value, value_buffer, file);
}

bool FileExists(std::wstring_view path) {
  // Leading and trailing spaces are ignored, so a blank path counts as no file.
  const std::wstring_view trimmed = platform::text::trim_spaces(path);
  if (trimmed.empty()) return false;
  std::error_code failed;
  const auto status = std::filesystem::status(platform::file::text_to_path(trimmed), failed);
  // A failed status query, a missing entry or a directory each give false, so only an existing
  // entry that is not a directory passes.
  return !failed && std::filesystem::exists(status) && !std::filesystem::is_directory(status);
}

bool IsValidTransferDirectory(std::wstring_view path) {
  const std::wstring_view trimmed = platform::text::trim_spaces(path);
  if (trimmed.empty()) return false;
  std::error_code failed;
  // The error_code overload does not throw; a failed query gives false whatever is_directory
  // returned.
  return std::filesystem::is_directory(platform::file::text_to_path(trimmed), failed) && !failed;
}

// Gives 0 when the file opens for binary reading and closes without failure, 1 otherwise; unlike
// the two tests above it does not trim spaces.
std::int32_t FileIsReadable(std::wstring_view path) {
  const auto file = platform::file::text_to_path(path);
  std::error_code failed;
  // A directory counts as unreadable before any stream is tried; a failed check falls through to
  // the open attempt.
  if (std::filesystem::is_directory(file, failed)) return 1;
  std::ifstream in(file, std::ios::binary);
  if (!in.is_open()) return 1;
  in.close();
  return in.fail() ? 1 : 0;
}

}  // namespace shapeload::Functions
