#pragma once
// Trimming as the add-in's texts are trimmed everywhere: blanks (spaces) only, tabs stay.
#include <string_view>

namespace qmaddin {

inline std::wstring_view trim_blanks(std::wstring_view text) {
  const auto first = text.find_first_not_of(L' ');
  if (first == std::wstring_view::npos) return {};
  return text.substr(first, text.find_last_not_of(L' ') - first + 1);
}

}  // namespace qmaddin
