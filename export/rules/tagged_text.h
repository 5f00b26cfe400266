#pragma once
// The text that follows a tag in a column, as the tool's class comment carries its type
// ("Drill /ES12/x" gives 12 for "/ES") and the tool's user id its T number ("ABC/T12/X").
#include <string>
#include <string_view>

namespace qmesprit {

class current_record;

// Where a tagged text is found: the column, the tag and the characters that end the text. The
// export run reads the tool type with ("Tool Type", "/ES", "\\/ ").
struct tag_lookup_spec {
  std::wstring column;
  std::wstring tag;
  std::wstring delimiters;
};

// The part of `text` after the first occurrence of `tag` (ASCII letters compared without regard
// to case), up to the first of the `delimiters` or the end. Empty when the tag is missing, ends
// the text, or is followed at once by a delimiter.
std::wstring tagged_text(std::wstring_view text, std::wstring_view tag, std::wstring_view delimiters);

// The tagged text of the record's column: empty for a NULL or empty column; a value without a
// text form raises the conversion's _com_error, an unknown column ADO's.
std::wstring tagged_field_text(const tag_lookup_spec& spec, const current_record& record);

}  // namespace qmesprit
