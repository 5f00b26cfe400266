#pragma once
// Paths as the programs' settings give them, completed against the folder they are relative to.
// A setting's text becomes a path through platform::file::path_from_setting ("\" separates
// folders as on Windows).
#include <filesystem>
#include <string_view>

namespace ucl::program {

// A relative path put below the folder (lexically normal); an absolute or empty path as it is.
std::filesystem::path complete_against(const std::filesystem::path& folder, const std::filesystem::path& path);

// The path, or the file of that name in it when the path names an existing folder.
std::filesystem::path with_file_if_folder(const std::filesystem::path& path, std::string_view file_name);

}  // namespace ucl::program
