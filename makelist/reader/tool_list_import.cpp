#include "makelist/reader/tool_list_import.h"

#include <span>

#include "makelist/core/language_lines.h"
#include "makelist/core/text_file.h"
#include "makelist/reader/list_refusal.h"
#include "makelist/reader/tool_list_file.h"
#include "makelist/reader/tool_rows.h"
#include "platform/file/path_text.h"
#include "platform/system/run_time_errors.h"

namespace makelist {
namespace {

namespace window = platform::window;

void show_file_error(const std::filesystem::path& path, const std::wstring& detail) {
  show_message(platform::file::path_to_text(path) + cr + detail, program_title, window::MB_ICONEXCLAMATION);
}

// The file has been read to its end: it goes, so the same list is not imported twice.
void delete_tool_list_file(const program_state& state, const std::filesystem::path& path) {
  std::error_code failed;
  if (!std::filesystem::remove(path, failed) || failed) show_file_error(path, state.line(line_file_not_opened));
}

// The report of one tool or of several, by how many tools it names.
void show_report(const program_state& state, const skipped_tools& tools, int closing_one, int closing_many) {
  if (tools.count == 0) return;
  const bool one = tools.count == 1;
  show_message(state.line(one ? line_following_tool : line_following_tools) + cr + tools.text +
                   state.line(one ? closing_one : closing_many),
               program_title, window::MB_ICONINFORMATION);
}

// Adds the tool lines, the first of them the file's line of that number, to the list whose header
// the window saved, commits, and reports.
void add_tool_lines(program_state& state, std::span<const std::wstring> lines, std::size_t first_line_number) {
  tool_rows rows(state);
  for (std::size_t i = 0; i < lines.size(); ++i) rows.add_line(lines[i], first_line_number + i);
  commit_list_write(state);
  show_report(state, rows.already_in_list, line_tool_already_in_list, line_tools_already_in_list);
  show_report(state, rows.not_found, line_tool_not_found, line_tools_not_found);
}

}  // namespace

void ImportToolListFile(program_state& state, const std::filesystem::path& path, reader_host& host) {
  state.header.clear_file_values();
  std::vector<std::wstring> lines;
  try {
    if (path.empty()) throw platform::run_time_exception(platform::run_time_error::file_not_found);
    lines = read_ansi_lines(path);
  } catch (const platform::run_time_exception& error) {
    note_outcome(state, run_outcome::failed);
    if (!error.is(platform::run_time_error::file_not_found)) {
      show_file_error(path, state.line(line_file_not_opened));
      return;
    }
    show_file_error(path, L"Error Nr. " + std::to_wstring(error.number()) + cr + error.description());
    host.show_dialog();
    return;
  }

  const file_head head = read_file_head(lines, state.header);
  switch (head.state) {
    case file_head_state::incomplete:
      // A cut copy (a full disk, a broken transfer): its header alone would save the list, or
      // overwrite an existing one with no tools. Nothing of it is written and it stays for another
      // try.
      show_file_error(path, state.line(line_file_incomplete));
      note_outcome(state, run_outcome::refused);
      throw program_end{};
    case file_head_state::other_version:
      // Another version is not read at all, and the file stays.
      show_message(state.line(line_wrong_version_before) + head.version + state.line(line_wrong_version_after),
                   program_title);
      note_outcome(state, run_outcome::refused);
      return;
    case file_head_state::complete: break;
  }
  host.show_main_window();
  try {
    add_tool_lines(state, std::span<const std::wstring>(lines).subspan(head.tool_lines), head.tool_lines + 1);
  } catch (const tool_list_refused& refused) {
    abandon_list_write(state);
    show_file_error(path, refused.text());
    note_outcome(state, run_outcome::refused);
    return;
  } catch (...) {
    abandon_list_write(state);
    show_error(platform::com::describe_current_exception());
    note_outcome(state, run_outcome::failed);
    return;
  }
  delete_tool_list_file(state, path);
}

}  // namespace makelist
