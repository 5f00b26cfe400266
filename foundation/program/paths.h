#pragma once
// Paths as the programs' settings give them: texts from the command line and the configuration
// file are UTF-8 and may use "\" as a folder separator, as on the original platform.
#include <filesystem>
#include <string_view>

namespace ucl::program {

// The path a setting's text names, "\" counting as a folder separator.
std::filesystem::path path_from_setting(std::string_view utf8_text);

// A relative path put below the folder (lexically normal); an absolute or empty path as it is.
std::filesystem::path complete_against(const std::filesystem::path& folder, const std::filesystem::path& path);

// The path, or the file of that name in it when the path names an existing folder.
std::filesystem::path with_file_if_folder(const std::filesystem::path& path, std::string_view file_name);

}  // namespace ucl::program
