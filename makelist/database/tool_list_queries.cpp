/*
 * Keeps each query's SQL text and opens it with the given values bound to its placeholders. It
 * opens a snapshot where rows are only tested or read, or a dynaset where rows are looked up,
 * changed or deleted. Each function reads its recordset at once, except find_list and
 * open_list_rows, which hand theirs to the caller. Texts that stand for numbers go through
 * sql_number, so a non-numeric one throws error 13 before its query opens.
 */
#include "makelist/database/tool_list_queries.h"

#include <tuple>

#include "platform/system/run_time_errors.h"
#include "platform/text/text.h"

namespace makelist {
namespace {

namespace dao = platform::dao;

constexpr std::wstring_view user_settings_sql = L"SELECT usersettings.* FROM usersettings ;";
constexpr std::wstring_view machines_sql =
    L"SELECT machines.nr, machines.name FROM machines WHERE (machines.DisableToolLists = 0) ORDER BY machines.name;";
constexpr std::wstring_view material_codes_sql = L"SELECT matclasses.dmc FROM matclasses ORDER BY matclasses.dmc;";
constexpr std::wstring_view material_class_sql = L"SELECT matclasses.* FROM matclasses WHERE (matclasses.dmc=?);";
constexpr std::wstring_view list_sql = L"SELECT ToolLists.* FROM ToolLists WHERE (ToolLists.Ident=?);";
constexpr std::wstring_view lock_sql =
    L"SELECT TOP 1 ChangeToState as State, Revision FROM RCToolLists WHERE (ToolListsNr = ?) ORDER BY [Revision] DESC";
constexpr std::wstring_view list_rows_sql = L"SELECT ToolList.* FROM ToolList where ToolList.TooLListNr = ?;";
constexpr std::wstring_view machine_by_name_sql =
    L"SELECT machines.* FROM machines WHERE (machines.name=?) AND (machines.DisableToolLists = 0);";
constexpr std::wstring_view list_number_sql =
    L"SELECT Nr, Ident, Descript, MDate, MSign, MachineNr, MatClassNr, Who, NCP, FileName FROM ToolLists "
    L"WHERE (ToolLists.Ident=?);";
constexpr std::wstring_view last_position_sql =
    L"SELECT Max(ToolList.Pos) AS LastPos FROM ToolList WHERE ToolList.ToolListNr = ?;";
constexpr std::wstring_view t_relation_sql =
    L"SELECT machines.TRelation FROM machines WHERE (machines.DisableToolLists = 0) AND (machines.nr = ?);";
constexpr std::wstring_view in_list_sql =
    L"SELECT ToolList.* FROM ToolList where ToolList.TooLListNr = ? and ToolList!ToolNr = ? and ToolList!T = ?;";
constexpr std::wstring_view tool_sql = L"SELECT Tools.* FROM Tools where Tools.Nr = ?;";
constexpr std::wstring_view version_sql = L"SELECT MainVersion, Version FROM Quillmark;";

RecordsetPtr snapshot(Database& db, std::wstring_view sql, std::vector<_variant_t> values = {}) {
  return db.OpenRecordset(sql, dao::dbOpenSnapshot, 0, std::move(values));
}

RecordsetPtr dynaset(Database& db, std::wstring_view sql, std::vector<_variant_t> values = {}) {
  return db.OpenRecordset(sql, dao::dbOpenDynaset, 0, std::move(values));
}

// The nr column of the first matching row, with the value bound as text; nothing when no row
// matches.
std::optional<std::int32_t> first_nr(Database& db, std::wstring_view sql, const std::wstring& value) {
  const RecordsetPtr rows = dynaset(db, sql, {_variant_t(value)});
  if (rows->IsEOF()) return std::nullopt;
  return rows->GetValue(L"nr").to_int();
}

}  // namespace

// A whole number is tried first, so "12" binds as an integer and "12.5" as a double.
_variant_t sql_number(std::wstring_view text) {
  const std::string narrow = platform::text::wide_to_utf8(text);
  if (const auto whole = platform::text::parse_integer(narrow)) return _variant_t(*whole);
  if (const auto real = platform::text::parse_double(narrow)) return _variant_t(*real);
  throw platform::run_time_exception(platform::run_time_error::type_mismatch);
}

// "7" gives true; "0", "-3" and texts that are no whole number give false.
bool is_list_number(std::wstring_view text) {
  const auto number = platform::text::parse_integer(platform::text::wide_to_utf8(text));
  return number && *number > 0;
}

// Only whether the settings table holds a row matters.
bool has_user_settings(Database& db) { return !snapshot(db, user_settings_sql)->IsEOF(); }

std::vector<machine_entry> tool_list_machines(Database& db) {
  std::vector<machine_entry> machines;
  // Only machines with DisableToolLists 0 are listed, ordered by name.
  for (const RecordsetPtr rows = dynaset(db, machines_sql); !rows->IsEOF(); rows->MoveNext())
    machines.push_back({rows->GetValue(L"nr").to_int(), rows->GetValue(L"name").to_text()});
  return machines;
}

std::vector<std::wstring> material_class_codes(Database& db) {
  std::vector<std::wstring> codes;
  for (const RecordsetPtr rows = dynaset(db, material_codes_sql); !rows->IsEOF(); rows->MoveNext())
    codes.push_back(rows->GetValue(L"dmc").to_text());
  return codes;
}

std::wstring GetMatClassField(Database& db, const std::wstring& code, std::wstring_view field) {
  if (code.empty()) return {};
  // Upper-casing lets "quality" select the Quality column; any other name returns before a query
  // is made.
  const std::wstring name = platform::text::to_upper(field);
  if (name != L"DESCRIPTION" && name != L"QUALITY") return {};
  const RecordsetPtr rows = dynaset(db, material_class_sql, {_variant_t(code)});
  if (rows->IsEOF()) return {};
  const _variant_t value = rows->GetValue(name == L"DESCRIPTION" ? L"Description" : L"Quality");
  return value.is_null() ? std::wstring() : value.to_text();
}

RecordsetPtr find_list(Database& db, const std::wstring& ident) { return dynaset(db, list_sql, {_variant_t(ident)}); }

bool is_locked(Database& db, const _variant_t& list_nr) {
  // Only the highest Revision counts; a list without revision rows is unlocked.
  const RecordsetPtr latest = dynaset(db, lock_sql, {list_nr});
  if (latest->IsEOF()) return false;
  const _variant_t state = latest->GetValue(L"State");
  // State 1 leaves the list open; state 2, for example, locks it.
  return !state.is_null() && state.to_int() != 1;
}

void delete_list_rows(Database& db, const _variant_t& list_nr) {
  const RecordsetPtr rows = dynaset(db, list_rows_sql, {list_nr});
  // Each current row is deleted before MoveNext passes it.
  for (; !rows->IsEOF(); rows->MoveNext()) rows->Delete();
  rows->Close();
}

std::optional<std::int32_t> enabled_machine_number(Database& db, const std::wstring& name) {
  // A disabled machine's name gives nothing, as an unknown name does.
  return first_nr(db, machine_by_name_sql, name);
}

std::optional<std::int32_t> material_class_number(Database& db, const std::wstring& code) {
  return first_nr(db, material_class_sql, code);
}

_variant_t list_number(Database& db, const std::wstring& ident) {
  // The first row is read without an EOF test, so an unknown ident raises the database's error
  // from GetValue.
  return snapshot(db, list_number_sql, {_variant_t(ident)})->GetValue(L"Nr");
}

RecordsetPtr open_list_rows(Database& db, const _variant_t& list_nr) {
  return db.OpenRecordset(list_rows_sql, dao::dbOpenDynaset, dao::dbSeeChanges, {list_nr});
}

std::int32_t next_position(Database& db, const _variant_t& list_nr) {
  const _variant_t last = snapshot(db, last_position_sql, {list_nr})->GetValue(L"LastPos");
  // Max over no rows is NULL, so an empty list starts at 1; a highest Pos of 4 gives 5.
  return last.is_null() || last.is_empty() ? 1 : last.to_int() + 1;
}

std::wstring GetTRelation(Database& db, const std::wstring& machine_number, const std::wstring& t,
                          const std::wstring& tool_ident) {
  // With a machine number, an enabled machine's TRelation decides. For T "3" and ident "120",
  // TRelation 0 gives "3", and any other value or NULL gives "120". A non-numeric machine number
  // throws error 13.
  if (!machine_number.empty()) {
    const RecordsetPtr machine = dynaset(db, t_relation_sql, {sql_number(machine_number)});
    if (!machine->IsEOF()) {
      const _variant_t relation = machine->GetValue(L"TRelation");
      return !relation.is_null() && relation.to_int() == 0 ? t : tool_ident;
    }
  }
  // With no machine number, or no enabled machine of that number, an empty T with ident "120"
  // gives "120".
  return t.empty() ? tool_ident : t;
}

bool is_in_list(Database& db, const _variant_t& list_nr, const std::wstring& tool_ident, const std::wstring& t) {
  // All three values bind as numbers, so a T of "x" throws error 13 rather than matching nothing.
  return !snapshot(db, in_list_sql, {list_nr, sql_number(tool_ident), sql_number(t)})->IsEOF();
}

bool is_known_tool(Database& db, const std::wstring& tool_ident) {
  // The tool is found by Nr, with the ident bound as a number.
  return !snapshot(db, tool_sql, {sql_number(tool_ident)})->IsEOF();
}

bool keeps_station_and_orientation(Database& db) {
  const RecordsetPtr version = snapshot(db, version_sql);
  const std::int32_t main = version->GetValue(L"MainVersion").to_int();
  const std::int32_t minor = version->GetValue(L"Version").to_int();
  // Two numbers, so 5.10 is newer than 5.8 and 4.18 older.
  return std::tie(main, minor) >= std::make_tuple(5, 8);
}

}  // namespace makelist
