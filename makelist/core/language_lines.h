#pragma once
// The numbered lines of the language file (QM-MakeList.res) that the program shows, named by what
// they say; each comment gives the English file's text. A message is often made of several lines:
// the tool report is line_following_tool, the tools' names and line_tool_not_found, say; a message
// with several values is one line that names them.
#include <string_view>

namespace makelist {

inline constexpr int line_wrong_version_before = 3;    // Wrong file version: "
inline constexpr int line_wrong_version_after = 4;     // ". A tool-list file of version "2.0" is needed; ...
inline constexpr int line_following_tool = 5;          // The following tool
inline constexpr int line_tool_already_in_list = 6;    // is already in this tool list and was not added again.
inline constexpr int line_tool_not_found = 7;          // was not found in the Quillmark database and was not added.
inline constexpr int line_list_name_not_a_number = 8;  // A new tool list needs a whole number above 0 as its name. ...
inline constexpr int line_no_exchange_folder = 9;      // No exchange folder is set (QMMakeListPath) and no ...
inline constexpr int line_no_machine = 17;             // (no machine)
inline constexpr int line_one_file_only = 18;          // QMMakeList takes the path of one tool-list file only.
inline constexpr int line_nothing_imported = 19;       // Nothing was imported.
inline constexpr int line_following_tools = 20;        // The following tools
inline constexpr int line_tools_already_in_list = 21;  // are already in this tool list and were not added again.
inline constexpr int line_tools_not_found = 25;        // were not found in the Quillmark database and were not added.
inline constexpr int line_file_not_opened = 26;        // The tool-list file cannot be opened or deleted.

// The lines beyond the 26 that an installation's own language file has always held. Such a file
// lacks them, so each has its English text built in, shown where the file has no such line or an
// empty one (language_table::line). In lines with values, "%1", "%2" ... stand where the values go
// (with_values).
inline constexpr int line_file_incomplete = 27;
inline constexpr int line_list_too_long = 28;
inline constexpr int line_value_out_of_range = 29;
inline constexpr int line_value_no_number = 30;

struct added_line {
  int number;
  std::wstring_view english;
};

inline constexpr added_line added_lines[] = {
    {line_file_incomplete,
     L"The tool-list file ends before its \"Tools:\" line: it is incomplete. Nothing was imported; the file stays."},
    {line_list_too_long,
     L"A tool list holds at most %1 tools; this one would hold more. Nothing was imported; the file stays."},
    {line_value_out_of_range,
     L"Line %1, field %2 (%3): \"%4\" is no number from %5 to %6. Nothing was imported; the file stays."},
    {line_value_no_number, L"Line %1, field %2 (%3): \"%4\" is no number. Nothing was imported; the file stays."},
};

}  // namespace makelist
