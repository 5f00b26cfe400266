/*
 * Turns the tool lines of one file into new ToolList rows of the list whose ident the header
 * holds, numbering them on from the list's next free position. The constructor looks up the list
 * number, opens its rows, reads the next position and whether station and orientation are kept, so
 * it needs the header saved first. add_line is called once per line in file order; tools already
 * in the list or unknown go to the two skipped_tools, and put turns a value the database refuses
 * into value_not_taken.
 */
#include "makelist/reader/tool_rows.h"

#include "makelist/reader/list_refusal.h"
#include "platform/db/errors.h"
#include "platform/text/text.h"

namespace makelist {

void skipped_tools::add(const std::wstring& entry) {
  // Seven blanks before and a cr after each entry, so the text fits straight between a report's
  // opening and closing lines.
  text += L"       " + entry + cr;
  ++count;
}

tool_rows::tool_rows(program_state& state)
    : state_(state),
      db_(state.db()),
      list_nr_(list_number(db_, state.header.list_ident)),
      rows_(open_list_rows(db_, list_nr_)),
      position_(next_position(db_, list_nr_)),
      station_and_orientation_(keeps_station_and_orientation(db_)) {}

void tool_rows::add_line(std::wstring_view line, std::size_t line_number) {
  // Blank lines and lines without an ident are skipped silently and counted in neither report.
  if (platform::text::trim_spaces(line).empty()) return;
  const tool_line fields = read_tool_line(line, state_.config.tool_prefix);
  if (fields.tool_ident.empty()) return;
  // The T number that is compared and written comes from GetTRelation, not straight from the file;
  // where it differs from the file's t field, a refused value is blamed on the ident field
  // instead.
  const std::wstring t = GetTRelation(db_, state_.header.machine_number, fields.t, fields.tool_ident);
  if (is_in_list(db_, list_nr_, fields.tool_ident, t)) {
    already_in_list.add(fields.tool_ident + L"  - T-Nr.: " + t);
    return;
  }
  if (!is_known_tool(db_, fields.tool_ident)) {
    not_found.add(fields.tool_ident);
    return;
  }
  // Checked before AddNew, so no row is begun past the limit; a position equal to
  // max_tools_in_list is still written. Skipped lines take no position, since it grows only after
  // Update.
  if (position_ > max_tools_in_list) throw list_too_long(state_);
  rows_->AddNew();
  put(L"ToolNr", fields.tool_ident, line_number, field_ident);
  put(L"t", t, line_number, t == fields.t ? field_t : field_ident);
  rows_->PutValue(L"pos", _variant_t::of_i4(position_));
  put_unless_empty(L"D", fields.d, line_number, field_d);
  put_unless_empty(L"h", fields.h, line_number, field_h);
  put_unless_empty(L"Revolver", fields.turret, line_number, field_turret);
  put_unless_empty(L"OperatingTime", fields.operating_time, line_number, field_operating_time);
  if (station_and_orientation_) {
    put_unless_empty(L"Station", fields.station, line_number, field_station);
    put_unless_empty(L"Orientation", fields.orientation, line_number, field_orientation);
  }
  rows_->PutValue(L"ToolListNr", list_nr_);
  rows_->Update();
  ++position_;
}

void tool_rows::put_unless_empty(std::wstring_view column, const std::wstring& value, std::size_t line_number,
                                 tool_field field) {
  if (!value.empty()) put(column, value, line_number, field);
}

void tool_rows::put(std::wstring_view column, const std::wstring& value, std::size_t line_number, tool_field field) {
  // The database converts the text to the column's type, and refuses what that type cannot hold.
  try {
    rows_->PutValue(column, _variant_t(value));
  } catch (const platform::_com_error& error) {
    // Any other COM error goes on unchanged to the caller, which abandons the list write.
    if (!platform::db::is_dao_fault(error, platform::db::fault::value_mismatch)) throw;
    // The column's type goes into the message, so it can name the range or the kind of number the
    // field needs.
    throw value_not_taken(state_, line_number, field, value, rows_->GetFields()->GetItem(column)->Type());
  }
}

}  // namespace makelist
