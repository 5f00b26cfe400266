#pragma once
// The layout of a version block after its marker (written by version_block.cpp.in): the word
// "StringFileInfo", then string tables - each its language and code page, name/value pairs, and
// an empty name - and an empty language at the end. Every piece is closed by a NUL.
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform::version {

struct string_table {
  std::string language;  // language and code page, "040904b0"
  std::vector<std::pair<std::string, std::string>> entries;
};

// The string tables of a block whose bytes (after the marker) begin the data; nothing when the
// data is not a complete block.
std::optional<std::vector<string_table>> parse_version_block(std::string_view data);

}  // namespace platform::version
