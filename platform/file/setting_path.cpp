/*
 * Turns a setting's text into a path, with each backslash made a forward slash first.
 */
#include "platform/file/setting_path.h"

#include <algorithm>
#include <string>

namespace platform::file {

std::filesystem::path path_from_setting(std::string_view utf8_text) {
  // The replacement works on a copy, since a string_view cannot be written through.
  std::string text(utf8_text);
  std::replace(text.begin(), text.end(), '\\', '/');
  return std::filesystem::path(text);
}

}  // namespace platform::file
