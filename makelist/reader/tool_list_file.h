#pragma once
// The lines of a tool-list file as the reader understands them: comments, the version line, header
// lines that set the list's header, and tool lines of ";"-separated fields.
#include <string>
#include <string_view>
#include <vector>

#include "makelist/core/list_header.h"

namespace makelist {

inline constexpr std::wstring_view supported_file_version = L"2.0";

// Before the tool lines, a line that begins with "*" or "#".
bool is_comment(std::wstring_view line);

// The version that the first line that is no comment names: its quoted value when the line holds
// "FileVersion" (with regard to case), else the empty text.
std::wstring file_version(std::wstring_view line);

enum class header_line { ignored, value, tools };

// How far the lines before the tool lines go: to "Tools:" (complete), to a version line of another
// version, or to the end of the file first (incomplete: a cut copy, an empty file).
enum class file_head_state { complete, other_version, incomplete };

struct file_head {
  file_head_state state = file_head_state::incomplete;
  std::wstring version;        // what the version line names (other_version)
  std::size_t tool_lines = 0;  // complete: the position of the line after "Tools:"
};

// Reads the lines before the tool lines: comments are skipped, the first other line must name
// version "2.0", and each header line sets its value in `header`.
file_head read_file_head(const std::vector<std::wstring>& lines, list_header& header);

// Sets the header value that the line's key names (upper-cased, not trimmed) to its quoted value;
// "Tools" ends the header. Lines with other keys and lines without a separator are ignored.
header_line read_header_line(std::wstring_view line, list_header& header);

// GetField: field `number` (from 1) of a ";"-separated line; empty beyond the last ";".
std::wstring GetField(std::wstring_view line, int number);

// The fields of a tool line by their numbers, as GetField counts them.
enum tool_field : int {
  field_ident = 1,
  field_version,
  field_t,
  field_d,
  field_h,
  field_turret,
  field_operating_time,
  field_station,
  field_orientation,
};

// The field's name as the file's comment line names it ("R" for field 6); empty for no field.
std::wstring_view tool_field_name(tool_field field);

struct tool_line {
  std::wstring tool_ident;      // field 1 trimmed, the tool prefix removed: Tools.Nr
  std::wstring t;               // 3: the tool number on the machine
  std::wstring d;               // 4: length-compensation register
  std::wstring h;               // 5
  std::wstring turret;          // 6: column Revolver
  std::wstring operating_time;  // 7
  std::wstring station;         // 8
  std::wstring orientation;     // 9
};

// The fields of a tool line; a prefix at the front of the ident (with regard to case) is removed.
tool_line read_tool_line(std::wstring_view line, std::wstring_view tool_prefix);

}  // namespace makelist
