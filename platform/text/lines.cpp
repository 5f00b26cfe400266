/*
 * Splits text into lines or separator-delimited fields, for wide and narrow text alike; each
 * result is a view into the caller's text, which must outlive it.
 */
#include "platform/text/text.h"

namespace platform::text {
namespace {

template <class char_type>
std::vector<std::basic_string_view<char_type>> lines_of(std::basic_string_view<char_type> text) {
  static constexpr char_type breaks[] = {char_type('\r'), char_type('\n')};
  std::vector<std::basic_string_view<char_type>> lines;
  // Empty text yields no lines, and a break at the very end adds no empty last line: "a\n" gives
  // {"a"}, while "a\n\nb" gives {"a", "", "b"}.
  while (!text.empty()) {
    const auto end = text.find_first_of(std::basic_string_view<char_type>(breaks, 2));
    lines.push_back(text.substr(0, end));
    if (end == std::basic_string_view<char_type>::npos) break;
    // "\r\n" counts as one break; "\n\r" counts as two, leaving an empty line between them.
    const bool cr_lf = text[end] == char_type('\r') && end + 1 < text.size() && text[end + 1] == char_type('\n');
    text.remove_prefix(end + (cr_lf ? 2 : 1));
  }
  return lines;
}

template <class char_type>
std::vector<std::basic_string_view<char_type>> fields_of(std::basic_string_view<char_type> text, char_type separator) {
  std::vector<std::basic_string_view<char_type>> fields;
  // Unlike lines, fields always number the separators plus one: "" gives {""} and "a,,b," gives
  // {"a", "", "b", ""}.
  for (std::size_t start = 0;;) {
    const std::size_t end = text.find(separator, start);
    fields.push_back(text.substr(start, end == std::basic_string_view<char_type>::npos ? end : end - start));
    if (end == std::basic_string_view<char_type>::npos) return fields;
    start = end + 1;
  }
}

}  // namespace

std::vector<std::wstring_view> split_lines(std::wstring_view text) { return lines_of(text); }
std::vector<std::string_view> split_lines(std::string_view text) { return lines_of(text); }

std::vector<std::wstring_view> split(std::wstring_view text, wchar_t separator) { return fields_of(text, separator); }
std::vector<std::string_view> split(std::string_view text, char separator) { return fields_of(text, separator); }

}  // namespace platform::text
