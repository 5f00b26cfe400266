#pragma once
// Failures of the database stand-in. Both faces report the same faults, each in its own words:
// ADO as the provider's HRESULT and description, DAO as Jet's error number (HRESULT 0x800A0000
// plus the number) and message. Every failure reaches the caller as platform::_com_error.
#include <string>
#include <string_view>

#include "platform/com/com_error.h"

struct sqlite3;

namespace platform::db {

enum class face { ado, dao };

enum class fault {
  item_not_found,         // no field or collection item of that name
  no_current_record,      // at BOF or EOF
  record_deleted,         // the current record was deleted
  object_closed,          // the connection or record set is not open
  not_updatable,          // a read-only record set, or a field that does not belong to its table
  no_edit_in_progress,    // Update without AddNew or Edit
  operation_not_allowed,  // a move a forward-only set cannot make, a second Open ...
  invalid_argument,
  value_mismatch,     // a value that does not convert to its column's type
  criteria_mismatch,  // a value of the wrong type in an expression
  syntax_error,
  no_such_table,
  unknown_name,  // a name that is no column: Jet takes it for a parameter without value
  login_failed,
  no_permission,  // a database secured by another workgroup than the login's
  workgroup_missing,
  file_not_found,
  not_a_database,
  provider_not_found,
  locked,
  constraint,
  engine,
};

// Throws the _com_error of the fault in the words of the face; `detail` fills the message's
// placeholder (a name, a path, the engine's own text).
[[noreturn]] void raise(face dialect, fault kind, std::wstring_view detail = {});

// Throws the _com_error for a failed SQLite call, classified by its result code and message.
[[noreturn]] void raise_engine_error(face dialect, sqlite3* db, int result_code);

// Whether the failure is the database's "Could not update; currently locked.", in either face:
// another user's write was in the way for longer than a connection waits.
bool is_lock_conflict(const _com_error& error);

// The Jet error number a DAO failure carries (3021 for "No current record."), 0 for other codes.
int dao_error_number(const _com_error& error);

// Whether a DAO failure is that fault, told by the Jet error number it carries.
bool is_dao_fault(const _com_error& error, fault kind);

}  // namespace platform::db
