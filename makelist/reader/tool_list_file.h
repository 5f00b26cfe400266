#pragma once
// The lines of a tool-list file as the reader understands them: comments, the version line, header
// lines that set the list's header, and tool lines of ";"-separated fields.
#include <string>
#include <string_view>

#include "makelist/core/list_header.h"

namespace makelist {

inline constexpr std::wstring_view supported_file_version = L"2.0";

// Before the tool lines, a line that begins with "*" or "#".
bool is_comment(std::wstring_view line);

// The version that the first line that is no comment names: its quoted value when the line holds
// "FileVersion" (with regard to case), else the empty text.
std::wstring file_version(std::wstring_view line);

enum class header_line { ignored, value, tools };

// Sets the header value that the line's key names (upper-cased, not trimmed) to its quoted value;
// "Tools" ends the header. Lines with other keys and lines without a separator are ignored.
header_line read_header_line(std::wstring_view line, list_header& header);

// GetField: field `number` (from 1) of a ";"-separated line; empty beyond the last ";".
std::wstring GetField(std::wstring_view line, int number);

struct tool_line {
  std::wstring tool_ident;  // field 1 trimmed, the tool prefix removed: Tools.Nr
  std::wstring t;           // 3: the tool number on the machine
  std::wstring d;           // 4: length-compensation register
  std::wstring h;           // 5
  std::wstring turret;      // 6: column Revolver
  std::wstring operating_time;  // 7
  std::wstring station;     // 8
  std::wstring orientation;  // 9
};

// The fields of a tool line; a prefix at the front of the ident (with regard to case) is removed.
tool_line read_tool_line(std::wstring_view line, std::wstring_view tool_prefix);

}  // namespace makelist
