/*
 * Reads the lines of a tool-list file. read_file_head skips leading comments, checks the version
 * of the first other line, then lets read_header_line fill the list's header through a table of
 * upper-cased keys until the Tools line. Each later line is a tool line that read_tool_line splits
 * with GetField.
 */
#include "makelist/reader/tool_list_file.h"

#include "makelist/core/line_value.h"
#include "platform/text/text.h"

namespace makelist {
namespace {

// A header key and the list_header member its quoted value goes to, so one loop serves every key.
struct header_key {
  std::wstring_view key;
  std::wstring list_header::*value;
};

// clang-format off
constexpr header_key header_keys[] = {
    {L"TOOLLISTSIDENT", &list_header::list_ident},
    {L"TOOLLISTSDESCRIPT", &list_header::description},
    {L"HARLUNDMATERIALCODE", &list_header::material_code},
    {L"MACHINENAME", &list_header::machine_name},
    {L"MACHINENR", &list_header::machine_number},
    {L"TOOLLISTSWHO", &list_header::user},
    {L"TOOLLISTSNCP", &list_header::nc_program},
    {L"QUIETMODE", &list_header::quiet_mode},
};
// clang-format on

// The names of the tool line's fields from the first on, as the comment line above "Tools:" gives them.
// clang-format off
constexpr std::wstring_view tool_field_names[] = {
    L"Ident", L"Ver", L"T", L"D", L"H", L"R", L"Operating Time", L"StationID", L"Orientation"};
// clang-format on

}  // namespace

bool is_comment(std::wstring_view line) { return line.starts_with(L'*') || line.starts_with(L'#'); }

std::wstring file_version(std::wstring_view line) {
  return line.find(L"FileVersion") == std::wstring_view::npos ? std::wstring() : GetLineValue(line, line_part::quoted);
}

header_line read_header_line(std::wstring_view line, list_header& header) {
  const std::wstring key = platform::text::to_upper(GetLineValue(line, line_part::key));
  if (key == L"TOOLS") return header_line::tools;
  for (const header_key& entry : header_keys) {
    if (key != entry.key) continue;
    // A later line with the same key overwrites the earlier value.
    header.*entry.value = GetLineValue(line, line_part::quoted);
    return header_line::value;
  }
  return header_line::ignored;
}

file_head read_file_head(const std::vector<std::wstring>& lines, list_header& header) {
  std::size_t next = 0;
  while (next < lines.size() && is_comment(lines[next])) ++next;
  if (next == lines.size()) return {};
  // The version line is consumed here, so it is never read as a header line.
  const std::wstring version = file_version(lines[next++]);
  if (version != supported_file_version) return {.state = file_head_state::other_version, .version = version};
  for (; next < lines.size(); ++next) {
    // Comments between header lines are skipped; Tools at index 5 gives tool_lines 6.
    if (!is_comment(lines[next]) && read_header_line(lines[next], header) == header_line::tools)
      return {.state = file_head_state::complete, .version = version, .tool_lines = next + 1};
  }
  // The lines ran out before a Tools line: the head is incomplete, though header values read so
  // far stay in header.
  return {};
}

std::wstring GetField(std::wstring_view line, int number) {
  const std::vector<std::wstring_view> fields = platform::text::split(line, L';');
  // Numbers below 1 are taken as field 1; "a;b" with number 3 gives the empty text.
  const std::size_t index = number < 1 ? 0 : static_cast<std::size_t>(number - 1);
  return index < fields.size() ? std::wstring(fields[index]) : std::wstring();
}

std::wstring_view tool_field_name(tool_field field) {
  // Field numbers run from 1 while the names start at index 0: field_turret (6) gives "R".
  return field >= field_ident && field <= field_orientation ? tool_field_names[field - field_ident]
                                                            : std::wstring_view();
}

tool_line read_tool_line(std::wstring_view line, std::wstring_view tool_prefix) {
  tool_line fields;
  // Only the ident is trimmed; the other fields keep their blanks.
  fields.tool_ident = platform::text::trim_spaces(GetField(line, field_ident));
  // The prefix is removed once: "T-T-5" gives "T-5".
  if (!tool_prefix.empty() && fields.tool_ident.starts_with(tool_prefix))
    fields.tool_ident.erase(0, tool_prefix.size());
  fields.t = GetField(line, field_t);
  fields.d = GetField(line, field_d);
  fields.h = GetField(line, field_h);
  fields.turret = GetField(line, field_turret);
  fields.operating_time = GetField(line, field_operating_time);
  fields.station = GetField(line, field_station);
  fields.orientation = GetField(line, field_orientation);
  return fields;
}

}  // namespace makelist
