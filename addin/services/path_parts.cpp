/*
 * Splits path texts into name, folder and extension parts, taking both "\" and "/" as separators,
 * and capitalises the words of a text.
 */
#include "addin/services/path_parts.h"

#include <filesystem>
#include <system_error>

#include "platform/file/path_text.h"
#include "platform/text/text.h"

namespace addin::path_parts {
namespace {

bool is_separator(wchar_t c) { return c == L'\\' || c == L'/'; }

std::size_t last_separator(std::wstring_view path) { return path.find_last_of(L"\\/"); }

// A colon as second character marks a drive, so "C:tools.ini" gives the name "tools.ini".
bool has_drive(std::wstring_view path) { return path.find(L':') == 1; }

std::wstring current_folder() {
  std::error_code error;
  const auto here = std::filesystem::current_path(error);
  return error ? std::wstring() : platform::file::path_to_text(here);
}

}  // namespace

std::wstring file_name(std::wstring_view path) {
  if (const auto at = last_separator(path); at != std::wstring_view::npos) return std::wstring(path.substr(at + 1));
  if (has_drive(path)) return std::wstring(path.substr(2));
  return std::wstring(path);
}

std::wstring folder(std::wstring_view path) {
  std::wstring result;
  if (const auto at = last_separator(path); at != std::wstring_view::npos) result = std::wstring(path.substr(0, at));
  else result = current_folder();  // a drive's own current folder is the process's here
  // Only one trailing separator is dropped: "/a//b" gives "/a/" and then "/a".
  if (!result.empty() && is_separator(result.back())) result.pop_back();
  return result;
}

std::wstring name_part(std::wstring_view name, bool before_dot) {
  const auto dot = name.find(L'.');
  // The split is at the first dot: "a.b.c" gives "a" before it or "b.c" after it.
  if (dot == std::wstring_view::npos) return std::wstring(name);
  return std::wstring(before_dot ? name.substr(0, dot) : name.substr(dot + 1));
}

std::wstring proper_case(std::wstring_view text) {
  std::wstring result = platform::text::fold_case(text);
  bool word_start = true;
  for (auto& c : result) {
    // Folds the whole text, then upper-cases the first character of each blank-separated word:
    // "QMESPRIT tools" becomes "Qmesprit Tools".
    if (word_start) c = platform::text::to_upper(std::wstring(1, c))[0];
    word_start = c == L' ' || c == L'\t';
  }
  return result;
}

}  // namespace addin::path_parts
