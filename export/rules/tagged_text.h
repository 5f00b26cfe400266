#pragma once
// A value tagged inside a text, as the tool type follows "/ES" in the comment of a tool's class.
#include <string>

namespace qmesprit {

// Which text a tagged read takes from a column: what follows the first occurrence of `tag`
// (letter case ignored) up to the first of the `delimiters`.
struct tag_lookup_spec {
  std::wstring column;
  std::wstring tag;
  std::wstring delimiters;
};

// The tagged text: ("Tool Type", "/ES", "\\/ ") gives "12" for "Drill /ES12/x", "7" for
// "drill /es7", and empty text for "Drill /ES" and for a text without the tag.
std::wstring tagged_text(const std::wstring& text, const tag_lookup_spec& spec);

}  // namespace qmesprit
