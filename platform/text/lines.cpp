#include "platform/text/text.h"

namespace platform::text {
namespace {

template <class Char>
std::vector<std::basic_string_view<Char>> lines_of(std::basic_string_view<Char> text) {
  static constexpr Char breaks[] = {Char('\r'), Char('\n')};
  std::vector<std::basic_string_view<Char>> lines;
  while (!text.empty()) {
    const auto end = text.find_first_of(std::basic_string_view<Char>(breaks, 2));
    lines.push_back(text.substr(0, end));
    if (end == std::basic_string_view<Char>::npos) break;
    const bool cr_lf = text[end] == Char('\r') && end + 1 < text.size() && text[end + 1] == Char('\n');
    text.remove_prefix(end + (cr_lf ? 2 : 1));
  }
  return lines;
}

template <class Char>
std::vector<std::basic_string_view<Char>> fields_of(std::basic_string_view<Char> text, Char separator) {
  std::vector<std::basic_string_view<Char>> fields;
  for (std::size_t start = 0;;) {
    const std::size_t end = text.find(separator, start);
    fields.push_back(text.substr(start, end == std::basic_string_view<Char>::npos ? end : end - start));
    if (end == std::basic_string_view<Char>::npos) return fields;
    start = end + 1;
  }
}

}  // namespace

std::vector<std::wstring_view> split_lines(std::wstring_view text) { return lines_of(text); }
std::vector<std::string_view> split_lines(std::string_view text) { return lines_of(text); }

std::vector<std::wstring_view> split(std::wstring_view text, wchar_t separator) { return fields_of(text, separator); }
std::vector<std::string_view> split(std::string_view text, char separator) { return fields_of(text, separator); }

}  // namespace platform::text
