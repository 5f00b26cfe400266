// Fuzzes the tool-list file reader: whatever bytes a tool-list file holds, its lines carry no line
// ends, the lines before the tool lines end at "Tools:", at another version or at the end of the
// file, header values are what stood between their quotes, and tool lines split into fields
// without their separators.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "makelist/core/list_header.h"
#include "makelist/core/text_file.h"
#include "makelist/reader/tool_list_file.h"

namespace {

bool holds(std::wstring_view text, std::wstring_view characters) {
  return text.find_first_of(characters) != std::wstring_view::npos;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::vector<std::wstring> lines =
      makelist::ansi_lines(std::string_view(reinterpret_cast<const char*>(data), size));
  for (const std::wstring& line : lines)
    if (holds(line, L"\r\n")) __builtin_trap();

  makelist::list_header header;
  const makelist::file_head head = makelist::read_file_head(lines, header);
  for (const std::wstring* value :
       {&header.list_ident, &header.description, &header.material_code, &header.machine_name, &header.machine_number,
        &header.user, &header.nc_program, &header.quiet_mode})
    if (holds(*value, L"\"")) __builtin_trap();

  switch (head.state) {
    case makelist::file_head_state::other_version:
      if (head.version == makelist::supported_file_version) __builtin_trap();
      break;
    case makelist::file_head_state::complete:
      if (head.tool_lines == 0 || head.tool_lines > lines.size()) __builtin_trap();
      if (makelist::read_header_line(lines[head.tool_lines - 1], header) != makelist::header_line::tools)
        __builtin_trap();
      for (std::size_t i = head.tool_lines; i < lines.size(); ++i) {
        const makelist::tool_line fields = makelist::read_tool_line(lines[i], L"T-");
        for (const std::wstring* field : {&fields.tool_ident, &fields.t, &fields.d, &fields.h, &fields.turret,
                                          &fields.operating_time, &fields.station, &fields.orientation})
          if (holds(*field, L";")) __builtin_trap();
      }
      break;
    case makelist::file_head_state::incomplete: break;
  }
  return 0;
}
