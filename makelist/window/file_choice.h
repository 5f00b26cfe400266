#pragma once
// The file dialog's test of the chosen file: only tool-list files are read.
#include <filesystem>

namespace makelist {

// Whether the name's extension (the text after its last ".", blanks trimmed, in any letter case)
// is "TLS". A name without "." is its own extension, so only "tls" itself passes then.
bool is_tool_list_file_name(const std::filesystem::path& chosen);

}  // namespace makelist
