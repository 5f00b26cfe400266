#include "makelist/reader/tool_list_import.h"

#include <span>

#include "makelist/core/language_lines.h"
#include "makelist/core/text_file.h"
#include "makelist/database/tool_list_queries.h"
#include "makelist/reader/tool_list_file.h"
#include "platform/file/path_text.h"
#include "platform/system/run_time_errors.h"
#include "platform/text/text.h"

namespace makelist {
namespace {

namespace window = platform::window;

// The tools of one read that were not added, listed for the report.
struct skipped_tools {
  std::wstring text;
  int count = 0;

  void add(const std::wstring& entry) {
    text += L"       " + entry + cr;
    ++count;
  }
};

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

class tool_rows {
 public:
  explicit tool_rows(program_state& state)
      : state_(state),
        db_(state.db()),
        list_nr_(list_number(db_, state.header.list_ident)),
        rows_(open_list_rows(db_, list_nr_)),
        position_(next_position(db_, list_nr_)),
        station_and_orientation_(keeps_station_and_orientation(db_)) {}

  void add_line(std::wstring_view line) {
    if (platform::text::trim_spaces(line).empty()) return;
    const tool_line fields = read_tool_line(line, state_.config.tool_prefix);
    if (fields.tool_ident.empty()) return;
    const std::wstring t = GetTRelation(db_, state_.header.machine_number, fields.t, fields.tool_ident);
    if (is_in_list(db_, list_nr_, fields.tool_ident, t)) {
      already_in_list.add(fields.tool_ident + L"  - T-Nr.: " + t);
      return;
    }
    if (!is_known_tool(db_, fields.tool_ident)) {
      not_found.add(fields.tool_ident);
      return;
    }
    rows_->AddNew();
    rows_->PutValue(L"ToolNr", _variant_t(fields.tool_ident));
    rows_->PutValue(L"t", _variant_t(t));
    rows_->PutValue(L"pos", _variant_t::of_i4(position_));
    // The database converts each text to its column's type.
    put_unless_empty(L"D", fields.d);
    put_unless_empty(L"h", fields.h);
    put_unless_empty(L"Revolver", fields.turret);
    put_unless_empty(L"OperatingTime", fields.operating_time);
    if (station_and_orientation_) {
      put_unless_empty(L"Station", fields.station);
      put_unless_empty(L"Orientation", fields.orientation);
    }
    rows_->PutValue(L"ToolListNr", list_nr_);
    rows_->Update();
    ++position_;
  }

  skipped_tools already_in_list;
  skipped_tools not_found;

 private:
  void put_unless_empty(std::wstring_view column, const std::wstring& value) {
    if (!value.empty()) rows_->PutValue(column, _variant_t(value));
  }

  program_state& state_;
  Database& db_;
  _variant_t list_nr_;
  RecordsetPtr rows_;
  std::int32_t position_;
  bool station_and_orientation_;
};

// Adds the tool lines to the list whose header the window saved, commits, and reports.
void add_tool_lines(program_state& state, std::span<const std::wstring> lines) {
  tool_rows rows(state);
  for (const std::wstring& line : lines) rows.add_line(line);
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
      throw program_end{};
    case file_head_state::other_version:
      // Another version is not read at all, and the file stays.
      show_message(state.line(line_wrong_version_before) + head.version + state.line(line_wrong_version_after),
                   program_title);
      return;
    case file_head_state::complete: break;
  }
  host.show_main_window();
  try {
    add_tool_lines(state, std::span<const std::wstring>(lines).subspan(head.tool_lines));
  } catch (...) {
    abandon_list_write(state);
    show_error(platform::com::describe_current_exception());
    return;
  }
  delete_tool_list_file(state, path);
}

}  // namespace makelist
