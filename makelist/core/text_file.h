#pragma once
// The program's one way of reading a file: a whole text file in the ANSI code page, as lines.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace makelist {

// The file's lines without their endings (CR LF, LF or a lone CR); a last line without an ending
// counts, an ending at the end of the file adds no empty line. Throws run-time error 53 when the
// file does not exist, 75 when it exists but cannot be read (a folder, no permission).
std::vector<std::wstring> read_ansi_lines(const std::filesystem::path& file);

// The same lines of a file's bytes.
std::vector<std::wstring> ansi_lines(std::string_view bytes);

}  // namespace makelist
