// The configuration file and the tests of files and folders.
#include <fstream>
#include <system_error>

#include "platform/ini/profile.h"
#include "platform/text/text.h"
#include "shapeload/loader/loader_functions.h"

namespace shapeload::Functions {
namespace {

// The size of the buffer the configuration values are read into.
constexpr std::size_t kValueBuffer = 255;

}  // namespace

std::filesystem::path PathOf(std::wstring_view path) {
  return std::filesystem::path(platform::text::wide_to_utf8(path));
}

std::wstring GetCfgValue(std::wstring_view section, std::wstring_view key, std::wstring_view defaultValue,
                         const std::filesystem::path& file) {
  return platform::ini::get_private_profile_string(section, key, defaultValue, kValueBuffer, file);
}

bool FileExists(std::wstring_view path) {
  const std::wstring_view trimmed = TrimSpaces(path);
  if (trimmed.empty()) return false;
  std::error_code failed;
  const auto status = std::filesystem::status(PathOf(trimmed), failed);
  return !failed && std::filesystem::exists(status) && !std::filesystem::is_directory(status);
}

bool IsValidTransferDirectory(std::wstring_view path) {
  const std::wstring_view trimmed = TrimSpaces(path);
  if (trimmed.empty()) return false;
  std::error_code failed;
  return std::filesystem::is_directory(PathOf(trimmed), failed) && !failed;
}

std::int32_t FileIsReadable(std::wstring_view path) {
  const auto file = PathOf(path);
  std::error_code failed;
  if (std::filesystem::is_directory(file, failed)) return 1;
  std::ifstream in(file, std::ios::binary);
  if (!in.is_open()) return 1;
  in.close();
  return in.fail() ? 1 : 0;
}

}  // namespace shapeload::Functions
