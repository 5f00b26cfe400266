#pragma once
// The section names of an INI file, read from the file itself line by line (not through the
// profile functions): a line cut at its first ";" and trimmed of blanks is a header when it begins
// with "[" and its first "]" is its last character; the name between the brackets is kept as it
// stands, blanks included.
#include <filesystem>
#include <string>
#include <vector>

namespace addin {

// The names in file order; a file that cannot be opened fails with the file's run-time error.
std::vector<std::wstring> read_section_headers(const std::filesystem::path& file);

}  // namespace addin
