#pragma once
// A directory search by a name with wildcards, as Windows' file search answers it:
// "*" stands for any run of characters and "?" for one, letter case is ignored, and a pattern
// ending in ".*" also matches a name without any extension ("tools.*" finds "tools").
#include <filesystem>
#include <string_view>
#include <system_error>

namespace addin::file_search {

bool matches(std::wstring_view name, std::wstring_view pattern);

// Whether an ordinary file (no folder, no hidden file) in the pattern's folder matches its last
// part. A folder that does not exist finds nothing; a folder that cannot be searched sets `error`.
bool any_file_matches(const std::filesystem::path& pattern, std::error_code& error);

}  // namespace addin::file_search
