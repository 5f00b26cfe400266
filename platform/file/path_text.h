#pragma once
// Paths as text and text as paths. File names here are UTF-8 bytes, so a folder a shop names
// "Fräser" or "Größe Ø 12" is a path like any other; a name that is no valid UTF-8 still opens,
// because its stray bytes pass through the text unchanged, and shows with a replacement character
// wherever the text is shown. Every place where a path becomes text, or text a path, goes through
// these two: the standard library's own wide conversions follow the process locale and throw on
// "ä" in the C locale.
//
//   show_message(L"File not found " + platform::file::path_to_text(file));
//   const std::filesystem::path folder = platform::file::text_to_path(*variable);
#include <filesystem>
#include <string>
#include <string_view>

namespace platform::file {

std::wstring path_to_text(const std::filesystem::path& path);
std::filesystem::path text_to_path(std::wstring_view text);

}  // namespace platform::file
