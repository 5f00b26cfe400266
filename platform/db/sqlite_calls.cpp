#include "platform/db/sqlite_calls.h"

namespace platform::db {

void run_sql(face dialect, sqlite3* db, const std::string& sql) {
  if (const int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr); rc != SQLITE_OK)
    raise_engine_error(dialect, db, rc);
}

sqlite_statement prepare_sql(face dialect, sqlite3* db, const std::string& sql) {
  sqlite3_stmt* raw = nullptr;
  const int rc = sqlite3_prepare_v2(db, sql.c_str(), -1, &raw, nullptr);
  sqlite_statement statement(raw);
  if (rc != SQLITE_OK) raise_engine_error(dialect, db, rc);
  return statement;
}

}  // namespace platform::db
