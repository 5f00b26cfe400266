#include "makelist/reader/tool_rows.h"

#include "makelist/reader/tool_list_file.h"
#include "platform/text/text.h"

namespace makelist {

void skipped_tools::add(const std::wstring& entry) {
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

void tool_rows::add_line(std::wstring_view line) {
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

void tool_rows::put_unless_empty(std::wstring_view column, const std::wstring& value) {
  if (!value.empty()) rows_->PutValue(column, _variant_t(value));
}

}  // namespace makelist
