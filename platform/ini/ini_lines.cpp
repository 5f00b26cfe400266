/*
 * Reads an INI file into a list of parsed lines, finds sections and entries by trimmed names
 * compared with text::iequals, and writes the lines back. make_header, make_entry and make_raw
 * format text into bytes and send it through the same parse as lines read from disk, so a line's
 * bytes and its parsed fields always agree. find_section gives the span that find_entry and
 * append_place search within.
 */
#include "platform/ini/ini_lines.h"

#include <fstream>

#include "platform/file/file.h"
#include "platform/text/text.h"

namespace platform::ini {

// Only file_not_found and path_not_found count as absent; any other read failure gives nothing
// even under if_missing::empty.
std::optional<ini_lines> ini_lines::read(const std::filesystem::path& file, if_missing missing) {
  std::string content;
  if (const win32_error code = file::read_file(file, content); code != win32::success) {
    const bool absent = code == win32::file_not_found || code == win32::path_not_found;
    if (absent && missing == if_missing::empty) return ini_lines{};
    return std::nullopt;
  }
  ini_lines result;
  for (const std::string_view line : text::split_lines(std::string_view(content)))
    result.lines.push_back(parse(std::string(line)));
  return result;
}

// The first character of the trimmed text picks the kind: ';' a comment, '[' a header, anything
// else an entry; an empty trimmed line stays blank.
ini_line ini_lines::parse(std::string bytes) {
  ini_line line;
  const std::wstring wide = text::ansi_to_wide(bytes);
  line.bytes = std::move(bytes);
  const std::wstring_view content = text::trim_blanks(wide);
  line.content = content;
  if (content.empty()) return line;
  if (content.front() == L';') {
    line.type = ini_line::kind::comment;
  } else if (content.front() == L'[') {
    line.type = ini_line::kind::header;
    const auto close = content.find(L']');
    // For "[Sec]" close is 4, so substr(1, 3) gives "Sec"; without a ']' the name is everything
    // after the '['.
    line.name =
        text::trim_blanks(content.substr(1, close == std::wstring_view::npos ? std::wstring_view::npos : close - 1));
  } else {
    line.type = ini_line::kind::entry;
    // The first '=' splits, so "Key = a=b" gives name "Key" and value "a=b"; a line with no '=' is
    // an entry named by its whole text, with an empty value.
    const auto equals = content.find(L'=');
    line.name = text::trim_blanks(content.substr(0, equals));
    if (equals != std::wstring_view::npos) line.value = text::trim_blanks(content.substr(equals + 1));
  }
  return line;
}

ini_line ini_lines::make_header(std::wstring_view section) {
  return parse(text::wide_to_ansi(L"[" + std::wstring(section) + L"]"));
}

ini_line ini_lines::make_entry(std::wstring_view key, std::wstring_view value) {
  return parse(text::wide_to_ansi(std::wstring(key) + L"=" + std::wstring(value)));
}

ini_line ini_lines::make_raw(std::wstring_view text) { return parse(text::wide_to_ansi(text)); }

// The file is truncated and rewritten in place; each line, the last included, gets CR LF. The
// stream is checked after close so that a failed final flush also gives false.
bool ini_lines::write(const std::filesystem::path& file) const {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  if (!out) return false;
  for (const auto& line : lines) out << line.bytes << "\r\n";
  out.close();
  return static_cast<bool>(out);
}

// The span stops at the next header of any name, so a later header of the same name forms a span
// this never returns: for "[A]", "x", "[B]" the span of A is {0, 2}.
std::optional<ini_lines::section_span> ini_lines::find_section(std::wstring_view section) const {
  const std::wstring_view wanted = text::trim_blanks(section);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (lines[i].type != ini_line::kind::header || !text::iequals(lines[i].name, wanted)) continue;
    std::size_t end = i + 1;
    while (end < lines.size() && lines[end].type != ini_line::kind::header) ++end;
    return section_span{i, end};
  }
  return std::nullopt;
}

std::optional<std::size_t> ini_lines::find_entry(const section_span& span, std::wstring_view key) const {
  const std::wstring_view wanted = text::trim_blanks(key);
  for (std::size_t i = span.header + 1; i < span.end; ++i)
    if (lines[i].type == ini_line::kind::entry && text::iequals(lines[i].name, wanted)) return i;
  return std::nullopt;
}

// Steps back over blank lines but never onto the header; comments count as non-blank. Header 0,
// entries 1 and 2, blanks 3 and 4, end 5: the place is 3.
std::size_t ini_lines::append_place(const section_span& span) const {
  std::size_t place = span.end;
  while (place > span.header + 1 && lines[place - 1].type == ini_line::kind::blank) --place;
  return place;
}

}  // namespace platform::ini
