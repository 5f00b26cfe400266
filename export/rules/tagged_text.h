#pragma once
// The text that follows a tag in a column, as the tool's class comment carries its type
// ("Drill /ES12/x" gives 12 for "/ES") and the tool's user id its T number ("ABC/T12/X").
#include <string>
#include <string_view>

namespace qmesprit {

// The part of `text` after the first occurrence of `tag` (ASCII letters compared without regard
// to case), up to the first of the `delimiters` or the end. Empty when the tag is missing, ends
// the text, or is followed at once by a delimiter.
std::wstring tagged_text(std::wstring_view text, std::wstring_view tag, std::wstring_view delimiters);

}  // namespace qmesprit
