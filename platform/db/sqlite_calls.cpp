/*
 * Wraps three SQLite calls so that any unexpected result code is raised through raise_engine_error
 * in the caller's face instead of being returned.
 */
#include "platform/db/sqlite_calls.h"

namespace platform::db {

void run_sql(face dialect, sqlite3* db, const std::string& sql) {
  if (const int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr); rc != SQLITE_OK)
    raise_engine_error(dialect, db, rc);
}

sqlite_statement prepare_sql(face dialect, sqlite3* db, const std::string& sql) {
  sqlite3_stmt* raw = nullptr;
  const int rc = sqlite3_prepare_v2(db, sql.c_str(), -1, &raw, nullptr);
  // The handle is owned before the check, so whatever SQLite left in it is finalized when the
  // raise unwinds.
  sqlite_statement statement(raw);
  if (rc != SQLITE_OK) raise_engine_error(dialect, db, rc);
  return statement;
}

bool has_table(face dialect, sqlite3* db, const std::string& schema, const std::string& table) {
  // With a null column name the call only asks whether the table exists, and none of the outputs
  // are wanted.
  const int rc = sqlite3_table_column_metadata(db, schema.c_str(), table.c_str(), nullptr, nullptr, nullptr, nullptr,
                                               nullptr, nullptr);
  if (rc == SQLITE_OK) return true;
  if (rc == SQLITE_ERROR) return false;  // no such table
  raise_engine_error(dialect, db, rc);
}

}  // namespace platform::db
