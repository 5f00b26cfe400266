/*
 * Turns each fault into the _com_error a face expects, through one table. raise finds the fault's
 * row and throws either its ADO code, source and text or its DAO number and text, with the detail
 * put in for "%1". raise_engine_error sorts a failed SQLite call into a fault, first by primary
 * result code, then by message. The readers at the end test thrown errors against the same table.
 */
#include "platform/db/errors.h"

#include <sqlite3.h>

#include <array>

#include "platform/system/run_time_errors.h"
#include "platform/text/text.h"

namespace platform::db {
namespace {

// One row per fault, read left to right: the ADO code and text, the DAO number and text (DAO's
// numbers travel as run-time errors do).
// "%1" in a text takes the detail. Engine-level faults name the engine as their source.
struct fault_row {
  // Each enumerator of fault has one row, and no two rows share a DAO number. ADO codes repeat:
  // no_edit_in_progress and operation_not_allowed share code and text, and 0x80004005 serves
  // several rows.
  fault kind;
  // Picks the source: the engine's name for engine-level rows, the Recordset's for the rest.
  bool engine_level;
  std::uint32_t ado_code;
  const wchar_t* ado_text;
  // A Jet number, made an HRESULT by run_time_error_hresult.
  int dao_number;
  const wchar_t* dao_text;
};

// clang-format off
constexpr std::array fault_table{
    fault_row{fault::item_not_found, false, 0x800A0CC1u,
              L"Item cannot be found in the collection corresponding to the requested name or ordinal.",
              3265, L"Item not found in this collection."},
    fault_row{fault::no_current_record, false, 0x800A0BCDu,
              L"Either BOF or EOF is True, or the current record has been deleted. Requested operation "
              L"requires a current record.",
              3021, L"No current record."},
    fault_row{fault::record_deleted, false, 0x80040E23u,
              L"Row handle referred to a deleted row or a row marked for deletion.", 3167,
              L"Record is deleted."},
    fault_row{fault::object_closed, false, 0x800A0E78u, L"Operation is not allowed when the object is closed.",
              3420, L"Object invalid or no longer set."},
    fault_row{fault::not_updatable, false, 0x800A0CB3u,
              L"Current Recordset does not support updating. This may be a limitation of the provider, or "
              L"of the selected locktype.",
              3027, L"Cannot update. Database or object is read-only."},
    fault_row{fault::no_edit_in_progress, false, 0x800A0C93u, L"Operation is not allowed in this context.", 3020,
              L"Update or CancelUpdate without AddNew or Edit."},
    fault_row{fault::operation_not_allowed, false, 0x800A0C93u, L"Operation is not allowed in this context.",
              3251, L"Operation is not supported for this type of object."},
    fault_row{fault::invalid_argument, false, 0x800A0BB9u,
              L"Arguments are of the wrong type, are out of acceptable range, or are in conflict with one "
              L"another.",
              3001, L"Invalid argument."},
    fault_row{fault::value_mismatch, false, 0x80040E21u,
              L"Multiple-step OLE DB operation generated errors. Check each OLE DB status value, if "
              L"available. No work was done.",
              3421, L"Data type conversion error."},
    fault_row{fault::criteria_mismatch, true, 0x80040E07u, L"Data type mismatch in criteria expression.", 3464,
              L"Data type mismatch in criteria expression."},
    fault_row{fault::syntax_error, true, 0x80040E14u, L"Syntax error in query expression: %1", 3075,
              L"Syntax error (missing operator) in query expression: %1"},
    fault_row{fault::no_such_table, true, 0x80040E37u,
              L"The Microsoft Jet database engine cannot find the input table or query '%1'.  Make sure it "
              L"exists and that its name is spelled correctly.",
              3078,
              L"The Microsoft Jet database engine cannot find the input table or query '%1'.  Make sure it "
              L"exists and that its name is spelled correctly."},
    fault_row{fault::unknown_name, true, 0x80040E10u,
              L"No value given for one or more required parameters. Unknown name: %1", 3061,
              L"Too few parameters. Expected 1. Unknown name: %1"},
    fault_row{fault::login_failed, true, 0x80040E4Du, L"Not a valid account name or password.", 3029,
              L"Not a valid account name or password."},
    fault_row{fault::no_permission, true, 0x80040E09u,
              L"You do not have the necessary permissions to use the '%1' object. Have your system "
              L"administrator or the person who created this object establish the appropriate permissions "
              L"for you.",
              3033,
              L"You do not have the necessary permissions to use the '%1' object. Have your system "
              L"administrator or the person who created this object establish the appropriate permissions "
              L"for you."},
    fault_row{fault::workgroup_missing, true, 0x80004005u,
              L"Cannot start your application. The workgroup information file is missing or opened "
              L"exclusively by another user.",
              3028,
              L"Cannot start your application. The workgroup information file is missing or opened "
              L"exclusively by another user."},
    fault_row{fault::file_not_found, true, 0x80004005u, L"Could not find file '%1'.", 3024,
              L"Could not find file '%1'."},
    fault_row{fault::not_a_database, true, 0x80004005u, L"Unrecognized database format '%1'.", 3343,
              L"Unrecognized database format '%1'."},
    fault_row{fault::provider_not_found, false, 0x800A0E7Au,
              L"Provider cannot be found. It may not be properly installed.", 3170,
              L"Could not find installable ISAM."},
    fault_row{fault::locked, true, 0x80004005u, L"Could not update; currently locked.", 3218,
              L"Could not update; currently locked."},
    fault_row{fault::constraint, true, 0x80004005u,
              L"The changes you requested to the table were not successful because they would create "
              L"duplicate values or break a rule of the table: %1",
              3022,
              L"The changes you requested to the table were not successful because they would create "
              L"duplicate values or break a rule of the table: %1"},
    fault_row{fault::engine, true, 0x80004005u, L"%1", 3000, L"%1"},
};
// clang-format on

std::wstring fill(std::wstring_view pattern, std::wstring_view detail) {
  // Only the first "%1" is replaced, and a pattern without one ignores the detail: "Could not find
  // file '%1'." with "a.mdb" becomes "Could not find file 'a.mdb'.".
  std::wstring text(pattern);
  if (const auto at = text.find(L"%1"); at != std::wstring::npos) text.replace(at, 2, detail);
  return text;
}

// Callers test starts_with first; "no such table: Tools" with its prefix gives "Tools".
std::wstring_view after_prefix(std::wstring_view text, std::wstring_view prefix) { return text.substr(prefix.size()); }

}  // namespace

void raise(face dialect, fault kind, std::wstring_view detail) {
  for (const auto& row : fault_table) {
    if (row.kind != kind) continue;
    if (dialect == face::ado)
      throw _com_error(make_hresult(row.ado_code),
                       row.engine_level ? L"Microsoft JET Database Engine" : L"ADODB.Recordset",
                       fill(row.ado_text, detail));
    throw _com_error(run_time_error_hresult(row.dao_number), row.engine_level ? L"DAO.Database" : L"DAO.Recordset",
                     fill(row.dao_text, detail));
  }
  // Reached only for a fault value without a row, which no enumerator declared in errors.h is; the
  // error carries no text.
  throw _com_error(E_FAIL);
}

void raise_engine_error(face dialect, sqlite3* db, int result_code) {
  // With a connection the message is that connection's latest error text; without one it is
  // SQLite's generic text for the code.
  const std::wstring message = text::utf8_to_wide(db ? sqlite3_errmsg(db) : sqlite3_errstr(result_code));
  const std::wstring_view m = message;
  // The low byte is the primary code: SQLITE_CONSTRAINT_UNIQUE (2067, 0x813) lands on
  // SQLITE_CONSTRAINT (19). raise never returns, so no case falls through; among these cases only
  // constraint and not-a-database keep SQLite's text.
  switch (result_code & 0xFF) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED: raise(dialect, fault::locked);
    case SQLITE_CONSTRAINT: raise(dialect, fault::constraint, m);
    case SQLITE_MISMATCH: raise(dialect, fault::criteria_mismatch);
    case SQLITE_NOTADB: raise(dialect, fault::not_a_database, m);
    case SQLITE_READONLY: raise(dialect, fault::not_updatable);
    default: break;
  }
  // Codes not matched above, SQLITE_ERROR among them, are sorted by message: "no such column:
  // nonmetric" becomes unknown_name with detail "nonmetric", which DAO words as error 3061 ending
  // "Unknown name: nonmetric".
  if (m.starts_with(L"no such table: ")) raise(dialect, fault::no_such_table, after_prefix(m, L"no such table: "));
  if (m.starts_with(L"no such column: ")) raise(dialect, fault::unknown_name, after_prefix(m, L"no such column: "));
  // "syntax error" counts anywhere in the message, as in SQLite's "near ...: syntax error", while
  // the other two texts count only at the start.
  if (m.find(L"syntax error") != std::wstring_view::npos || m.starts_with(L"unrecognized token") ||
      m.starts_with(L"incomplete input"))
    raise(dialect, fault::syntax_error, m);
  // Anything else keeps SQLite's whole message as its text, under DAO error 3000 or the ADO
  // HRESULT 0x80004005.
  raise(dialect, fault::engine, m);
}

bool is_lock_conflict(const _com_error& error) {
  // The locked row decides at once: a DAO number of 3218 suffices, while an ADO error needs both
  // HRESULT and description, as 0x80004005 is shared with file_not_found, constraint and engine;
  // the locked text has no "%1", so raise wrote it unchanged.
  for (const auto& row : fault_table) {
    if (row.kind != fault::locked) continue;
    if (dao_error_number(error) == row.dao_number) return true;
    return static_cast<std::uint32_t>(error.Error()) == row.ado_code && error.Description() == row.ado_text;
  }
  return false;
}

// A code that run_time_error_number does not read as a run-time error gives 0.
int dao_error_number(const _com_error& error) { return run_time_error_number(error.Error()).value_or(0); }

bool is_dao_fault(const _com_error& error, fault kind) {
  // Only the number is compared; as DAO numbers are unique across rows, it alone settles the
  // fault.
  for (const auto& row : fault_table)
    if (row.kind == kind) return dao_error_number(error) == row.dao_number;
  return false;
}

}  // namespace platform::db
