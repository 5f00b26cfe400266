#pragma once
// Version blocks: the string table a program or shared library carries about itself (company,
// description, versions, names), read from the file by a query such as
// "\StringFileInfo\040904b0\FileVersion". Targets get their block from qm_version_block() in CMake.
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/system/error_codes.h"

namespace platform::version {

inline constexpr std::string_view file_version_query = "\\StringFileInfo\\040904b0\\FileVersion";

struct version_value {
  std::string text;  // the entry's text (UTF-8) when error is 0
  // 2 missing file, 5 not readable (a folder), 1813 no version block in the file, 1814 no such
  // entry in the block (another language or code page included).
  win32_error error = win32::success;

  explicit operator bool() const noexcept { return error == win32::success; }
};

// Looks the query up in the version block of the file. Names in the query compare without
// regard to letter case.
version_value query_version_value(const std::filesystem::path& file, std::string_view query);

}  // namespace platform::version
