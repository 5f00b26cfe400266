#pragma once
// Numbers in the export program's files that do not read as numbers. The export writes every
// number whole ("8.5", "-1", "1.23457e+006"), so a number field such as "116,5", "0,18", "1e309",
// "NaN" or "inf" comes from a damaged or hand-edited file: the tool or record that holds it is
// passed over rather than imported with a part of it or without it, and the user is told which
// (report_passed_over).
#include <optional>
#include <string>
#include <string_view>

namespace addin {

// The number the text holds as a whole: blanks around, a sign, digits with "." and an exponent,
// finite. Nothing for any other text, a text of blanks included.
std::optional<double> whole_number(std::wstring_view text);

// Whether the field holds nothing: empty, or blanks and tabs only. Such a field is no number that
// fails to read; it is taken as it always was.
bool is_blank_field(std::wstring_view text);

// A number field that does not read whole, by the name the file's column-name line gives it.
struct unreadable_number {
  std::wstring column;
  std::wstring text;
};

// One line of the report: what names the tool or record, then the field and its text, as in
// `ToolID "Drill #1001": ToolShiftZ "116,5"`.
std::wstring unreadable_number_line(const std::wstring& named_by, const unreadable_number& number);

}  // namespace addin
