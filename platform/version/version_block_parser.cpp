/*
 * Parses a version block written as NUL-closed strings: the marker StringFileInfo, then for each
 * table a language followed by name and value pairs closed by an empty string, with an empty
 * language ending the block. piece_reader hands out the strings in order. A string without its NUL
 * makes the whole result empty, and bytes after the closing empty language are ignored.
 */
#include "platform/version/version_block_parser.h"

namespace platform::version {
namespace {

// Reads NUL-closed pieces one after another; a piece without its NUL ends the reading.
class piece_reader {
 public:
  explicit piece_reader(std::string_view data) : rest_(data) {}

  std::optional<std::string> next() {
    const auto end = rest_.find('\0');
    if (end == std::string_view::npos) return std::nullopt;
    std::string piece(rest_.substr(0, end));
    rest_.remove_prefix(end + 1);
    return piece;
  }

 private:
  std::string_view rest_;
};

}  // namespace

std::optional<std::vector<string_table>> parse_version_block(std::string_view data) {
  piece_reader reader(data);
  if (reader.next() != "StringFileInfo") return std::nullopt;
  std::vector<string_table> tables;
  while (true) {
    auto language = reader.next();
    if (!language) return std::nullopt;
    // An empty language where a table is due ends the block, so "StringFileInfo\0\0" is complete
    // with no tables.
    if (language->empty()) return tables;
    string_table table{std::move(*language), {}};
    while (true) {
      auto name = reader.next();
      if (!name) return std::nullopt;
      // The empty name closes the table; a name whose value lacks its NUL fails the whole block.
      if (name->empty()) break;
      auto value = reader.next();
      if (!value) return std::nullopt;
      table.entries.emplace_back(std::move(*name), std::move(*value));
    }
    tables.push_back(std::move(table));
  }
}

}  // namespace platform::version
