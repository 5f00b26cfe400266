/*
 * Builds the picker's fixed statements and runs the one-shot look-ups and updates. Every statement
 * passes through logged(), which writes its description to the application log when that channel
 * takes a line and returns the statement unchanged. Look-ups read through records<> and return at
 * the first row, so the iterator and its record set are released as soon as the loop is left.
 */
#include "picker/db/queries.h"

#include "picker/core/log_channels.h"
#include "picker/core/msg_exception.h"
#include "picker/db/record_iterator.h"

namespace qmdb {
namespace {

using platform::_variant_t;

// The search text as the beginning of a name.
_variant_t name_pattern(std::wstring_view search) { return _variant_t(std::wstring(search) + L"%"); }

query logged(query statement, std::string_view what) {
  if (auto line = qmte::AppLog().line()) line << what << describe(statement);
  return statement;
}

// Only the table name, a constant from the callers below, is spliced into the SQL; the number is
// bound. True when at least one row has that Nr.
bool exists(const database& db, const wchar_t* table, std::int32_t nr, std::string_view what) {
  const std::wstring name(table);
  return db.HasRecords(
      logged({L"SELECT * FROM " + name + L" WHERE " + name + L".Nr = ?", {_variant_t::of_i4(nr)}}, what));
}

// Opens the user's UserSettings row as a dynamic, optimistically locked record set, so the one
// field can be written back through it; the same column name selects the field in the SQL and
// finds it for GetItem.
void set_active(const database& db, const wchar_t* column, std::int32_t nr) {
  const std::wstring name(column);
  const query statement = logged({L"SELECT UserSettings." + name + L" FROM UserSettings WHERE UserSettings.UserID = ?",
                                  {_variant_t(db.user_id())}},
                                 "Update Query: ");
  auto records = platform::ado::Recordset::create();
  records->Open(statement.sql, db.OpenConnection(), platform::ado::adOpenDynamic, platform::ado::adLockOptimistic,
                platform::ado::adCmdText, statement.parameters);
  // No row for this user: the exception leaves before PutValue, so nothing is changed.
  if (records->IsEOF()) throw qmte::msg_exception("tl_update_err_no_user");
  records->GetFields()->GetItem(name)->PutValue(_variant_t::of_i4(nr));
  records->Update();
}

}  // namespace

query ToolListsSql(std::wstring_view search) {
  return logged({L"SELECT  ToolLists.Nr, ToolLists.Ident, ToolLists.Descript, ToolLists.NCP, Machines.Name FROM "
                 L"Machines RIGHT JOIN (ToolLists LEFT JOIN qryToolListsLastStates ON "
                 L"qryToolListsLastStates.ToolListsNr=ToolLists.Nr) ON Machines.Nr=ToolLists.MachineNr WHERE "
                 L"(ToolLists.Ident Like ?) ORDER BY ToolLists.Ident",
                 {name_pattern(search)}},
                "Select tools query: ");
}

query MachinesSql(std::wstring_view search, machine_choice which) {
  // The extra condition goes inside the parentheses, after the bound name pattern, so it only
  // narrows the name search.
  const wchar_t* condition = which == machine_choice::tools_enabled ? L" AND DisableTools = 0" : L"";
  return logged({L"SELECT  Machines.Nr, Machines.Name, Machines.Rem FROM Machines WHERE (Machines.Name Like ?" +
                     std::wstring(condition) + L")",
                 {name_pattern(search)}},
                "Select tools query: ");
}

query classes_sql() { return {L"SELECT Nr, Name, ClassGroup2Nr AS ParentId FROM Classes ORDER BY Name", {}}; }

query class_groups_2_sql() { return {L"SELECT Nr, Name, ClassGroup1Nr AS ParentId FROM ClassGroups2", {}}; }

query class_groups_1_sql() { return {L"SELECT Nr, Name FROM ClassGroups1", {}}; }

query class_sql(std::int32_t nr) {
  return {L"SELECT Nr, Name, ClassGroup2Nr AS ParentId FROM Classes WHERE Nr = ?", {_variant_t::of_i4(nr)}};
}

qmte::class_name_of class_names(const database& db) {
  // The lambda keeps a reference to db, not a copy.
  return [&db](std::int32_t nr) {
    // Gives the name of the first row found; returning from inside the loop drops the iterator and
    // with it the record set.
    for (const class_row& row : records<class_row>(db, class_sql(nr))) return row.name;
    return std::wstring();
  };
}

std::int32_t CountTools(const database& db) {
  for (const count_row& row : records<count_row>(db, {L"SELECT Count (*) AS TotalRecords FROM Tools", {}}))
    return row.total;
  // A result without any row gives 0.
  return 0;
}

_variant_t ReadToolDrawing(const database& db, std::int32_t tool) {
  for (const drawing_row& row :
       records<drawing_row>(db, {L"SELECT Tools.Drawing FROM Tools WHERE Tools.Nr = ?", {_variant_t::of_i4(tool)}}))
    return row.drawing;
  return {};
}

bool MachineExists(const database& db, std::int32_t nr) { return exists(db, L"Machines", nr, "Check machine query: "); }
bool ToolListExists(const database& db, std::int32_t nr) { return exists(db, L"ToolLists", nr, "Check tool query: "); }
bool ToolExists(const database& db, std::int32_t nr) { return exists(db, L"Tools", nr, "Check tool query: "); }

void SetActiveMachineNr(const database& db, std::int32_t nr) { set_active(db, L"ActiveMachineNr", nr); }
void SetActiveToolListNr(const database& db, std::int32_t nr) { set_active(db, L"ActiveToolListNr", nr); }

}  // namespace qmdb
