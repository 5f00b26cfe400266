#pragma once
// Owners of SQLite's connection and statement handles.
#include <sqlite3.h>

#include <memory>

namespace platform::db {

struct sqlite_connection_closer {
  void operator()(sqlite3* db) const noexcept { sqlite3_close_v2(db); }
};
using sqlite_connection = std::unique_ptr<sqlite3, sqlite_connection_closer>;

struct sqlite_statement_finalizer {
  void operator()(sqlite3_stmt* statement) const noexcept { sqlite3_finalize(statement); }
};
using sqlite_statement = std::unique_ptr<sqlite3_stmt, sqlite_statement_finalizer>;

}  // namespace platform::db
