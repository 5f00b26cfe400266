#pragma once
// An INI file as its lines: each keeps its bytes, so a write changes only the lines it means to,
// and knows what it is (section header, entry, comment or blank).
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::ini {

struct ini_line {
  enum class kind { blank, comment, header, entry };
  std::string bytes;     // as in the file, in the ANSI code page, without its line end
  std::wstring content;  // the line as text, without the blanks around it
  kind type = kind::blank;
  std::wstring name;   // the section of a header, the name of an entry (trimmed)
  std::wstring value;  // the value of an entry (trimmed, quotes kept)
};

class ini_lines {
 public:
  // What a missing file (or folder) reads as: nothing, as any file that cannot be read, or, for a
  // writer, an empty file.
  enum class if_missing { nothing, empty };
  // The file's lines; nothing when it cannot be read.
  static std::optional<ini_lines> read(const std::filesystem::path& file, if_missing missing = if_missing::nothing);
  static ini_line parse(std::string bytes);
  static ini_line make_header(std::wstring_view section);
  static ini_line make_entry(std::wstring_view key, std::wstring_view value);
  static ini_line make_raw(std::wstring_view text);

  // Every line ends with CR LF. False when the file cannot be written.
  bool write(const std::filesystem::path& file) const;

  // The place of the first header of that name, and the end of its section (the next header or
  // the end of the file).
  struct section_span {
    std::size_t header;
    std::size_t end;
  };
  std::optional<section_span> find_section(std::wstring_view section) const;
  // The place of the first entry of that name within the section.
  std::optional<std::size_t> find_entry(const section_span& span, std::wstring_view key) const;
  // Where a new entry of the section goes: after its last non-blank line.
  std::size_t append_place(const section_span& span) const;

  std::vector<ini_line> lines;
};

}  // namespace platform::ini
