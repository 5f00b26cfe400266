#pragma once
// SQLite calls whose failure is raised as the database error of the face that made them.
#include <sqlite3.h>

#include <string>

#include "platform/db/errors.h"
#include "platform/db/sqlite_handles.h"

namespace platform::db {

// Runs statements that return no rows.
void run_sql(face dialect, sqlite3* db, const std::string& sql);

// A compiled statement of the caller's own.
sqlite_statement prepare_sql(face dialect, sqlite3* db, const std::string& sql);

// Whether the schema ("main" or an attached name) holds the table (a view does not count). Looked
// up in the definitions the connection has read, which is cheaper than a query of them.
bool has_table(face dialect, sqlite3* db, const std::string& schema, const std::string& table);

}  // namespace platform::db
