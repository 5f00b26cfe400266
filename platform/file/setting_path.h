#pragma once
// Paths as settings write them on Windows: UTF-8 text from a command line or a configuration file
// in which "\" separates folders as "/" does. Here every "\" becomes "/", so "..\shapes\x" and
// "../shapes/x" name the same path.
#include <filesystem>
#include <string_view>

namespace platform::file {

// The path a setting's text names, "\" counting as a folder separator.
std::filesystem::path path_from_setting(std::string_view utf8_text);

}  // namespace platform::file
