/*
 * Profile calls in the shape of the Win32 private profile functions, over ini_lines. Each read
 * parses the file again and looks only at the first section of a name and the first entry of a key
 * in it. Each write reads the whole file (a missing one as empty), changes lines in memory and
 * writes every line back, so lines it does not touch keep their bytes.
 */
#include "platform/ini/profile.h"

#include "platform/ini/ini_lines.h"
#include "platform/text/text.h"

namespace platform::ini {
namespace {

// Only spaces and tabs, and only at the end; used on the default value alone.
std::wstring_view trim_trailing_blanks(std::wstring_view text) {
  while (!text.empty() && (text.back() == L' ' || text.back() == L'\t')) text.remove_suffix(1);
  return text;
}

// One pair of the same quote character around the whole value goes.
std::wstring_view without_quotes(std::wstring_view value) {
  // "\"x\"" gives x, while "'x\"" and a lone quote stay as they are.
  if (value.size() >= 2 && (value.front() == L'"' || value.front() == L'\'') && value.back() == value.front())
    return value.substr(1, value.size() - 2);
  return value;
}

// Nothing when the file cannot be read or the section or key is missing; an entry without '='
// gives an empty string.
std::optional<std::wstring> find_value(std::wstring_view section, std::wstring_view key,
                                       const std::filesystem::path& file) {
  const auto document = ini_lines::read(file);
  if (!document) return std::nullopt;
  const auto span = document->find_section(section);
  if (!span) return std::nullopt;
  const auto entry = document->find_entry(*span, key);
  if (!entry) return std::nullopt;
  return std::wstring(without_quotes(document->lines[*entry].value));
}

// The lines of the section's entries (or their names) in file order.
std::vector<std::wstring> section_entries(std::wstring_view section, const std::filesystem::path& file,
                                          bool names_only) {
  std::vector<std::wstring> entries;
  const auto document = ini_lines::read(file);
  if (!document) return entries;
  const auto span = document->find_section(section);
  if (!span) return entries;
  for (std::size_t i = span->header + 1; i < span->end; ++i) {
    const auto& line = document->lines[i];
    // The full trimmed line, so "a = 1" stays "a = 1" rather than becoming a name and a value.
    if (line.type == ini_line::kind::entry) entries.push_back(names_only ? line.name : line.content);
  }
  return entries;
}

// The file's lines for a writer: a missing file is an empty one.
std::optional<ini_lines> lines_to_change(const std::filesystem::path& file) {
  return ini_lines::read(file, ini_lines::if_missing::empty);
}

// The section's place, added at the end of the file when it is missing.
ini_lines::section_span ensure_section(ini_lines& document, std::wstring_view section) {
  // A new header goes at the very end, so its span is {n - 1, n} and append_place on it gives n.
  if (const auto span = document.find_section(section)) return *span;
  document.lines.push_back(ini_lines::make_header(text::trim_blanks(section)));
  return {document.lines.size() - 1, document.lines.size()};
}

}  // namespace

std::wstring get_private_profile_string(std::wstring_view section, std::wstring_view key,
                                        std::wstring_view default_value, std::size_t buffer_size,
                                        const std::filesystem::path& file) {
  std::wstring value = find_value(section, key, file).value_or(std::wstring(trim_trailing_blanks(default_value)));
  // Tested before the subtraction below, where 0 - 1 would wrap to the largest size. A buffer of 5
  // and "abcdefg" give "abcd".
  if (buffer_size == 0) return {};
  if (value.size() > buffer_size - 1) value.resize(buffer_size - 1);
  return value;
}

std::uint32_t get_private_profile_int(std::wstring_view section, std::wstring_view key, std::int32_t default_value,
                                      const std::filesystem::path& file) {
  const auto value = find_value(section, key, file);
  // The cast turns a default of -1 into 4294967295.
  if (!value) return static_cast<std::uint32_t>(default_value);
  std::wstring_view digits = *value;
  bool negative = false;
  if (!digits.empty() && (digits.front() == L'-' || digits.front() == L'+')) {
    negative = digits.front() == L'-';
    digits.remove_prefix(1);
  }
  // Digits after an optional sign, up to the first other character: "12ab" gives 12 and "abc"
  // gives 0.
  std::uint32_t number = 0;
  for (wchar_t c : digits) {
    if (c < L'0' || c > L'9') break;
    number = number * 10 + static_cast<std::uint32_t>(c - L'0');
  }
  // Any negative value reads as 0, so "-5" gives 0.
  return negative ? 0 : number;
}

std::vector<std::wstring> get_private_profile_section(std::wstring_view section, const std::filesystem::path& file) {
  return section_entries(section, file, false);
}

std::vector<std::wstring> get_private_profile_keys(std::wstring_view section, const std::filesystem::path& file) {
  return section_entries(section, file, true);
}

std::vector<std::wstring> get_private_profile_section_names(const std::filesystem::path& file) {
  std::vector<std::wstring> names;
  const auto document = ini_lines::read(file);
  if (!document) return names;
  for (std::size_t i = 0; i < document->lines.size(); ++i) {
    const auto& line = document->lines[i];
    // find_section always finds this header or an earlier one of the same name, so only the first
    // of each name is listed: "[A]" then "[a]" gives "A" alone.
    if (line.type == ini_line::kind::header && document->find_section(line.name)->header == i)
      names.push_back(line.name);
  }
  return names;
}

bool write_private_profile_string(std::wstring_view section, std::optional<std::wstring_view> key,
                                  std::optional<std::wstring_view> value, const std::filesystem::path& file) {
  auto document = lines_to_change(file);
  if (!document) return false;
  auto& lines = document->lines;
  // No key removes the first section of that name, its header and every line up to the next
  // header. Each branch writes the file even when nothing was found, so a missing file comes out
  // empty.
  if (!key) {
    if (const auto span = document->find_section(section))
      lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(span->header),
                  lines.begin() + static_cast<std::ptrdiff_t>(span->end));
    return document->write(file);
  }
  if (!value) {
    if (const auto span = document->find_section(section))
      if (const auto entry = document->find_entry(*span, *key))
        lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(*entry));
    return document->write(file);
  }
  const auto span = ensure_section(*document, section);
  // The key is trimmed in the new bytes; the value keeps its blanks there and only its parsed
  // field is trimmed.
  ini_line entry = ini_lines::make_entry(text::trim_blanks(*key), *value);
  // The span from ensure_section still holds, as no line has moved since; a replaced entry keeps
  // its place.
  if (const auto existing = document->find_entry(span, *key)) lines[*existing] = std::move(entry);
  else lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(document->append_place(span)), std::move(entry));
  return document->write(file);
}

bool write_private_profile_section(std::wstring_view section, const std::vector<std::wstring>& entries,
                                   const std::filesystem::path& file) {
  auto document = lines_to_change(file);
  if (!document) return false;
  auto& lines = document->lines;
  // Everything from the header up to the last non-blank line goes, comments and inner blank lines
  // included, not only entries.
  const auto span = ensure_section(*document, section);
  // The blank lines that end the section stay, keeping it apart from the next one.
  lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(span.header + 1),
              lines.begin() + static_cast<std::ptrdiff_t>(document->append_place(span)));
  std::size_t place = span.header + 1;
  // Each string is parsed as a raw line, in the given order, so one that starts with '[' becomes a
  // header.
  for (const auto& entry : entries)
    lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(place++), ini_lines::make_raw(entry));
  return document->write(file);
}

}  // namespace platform::ini
