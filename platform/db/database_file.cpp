#include "platform/db/database_file.h"

#include <string>

#include "platform/db/errors.h"
#include "platform/db/sqlite_calls.h"
#include "platform/db/yes_no_guard.h"
#include "platform/file/path_text.h"

namespace platform::db {
namespace {

sqlite_connection open_file(const std::filesystem::path& file, int flags) {
  sqlite_connection db = open_sqlite_file(file, flags);
  if (!db) raise(face::dao, fault::file_not_found, platform::file::path_to_text(file));
  return db;
}

void exec(sqlite3* db, const std::string& sql) { run_sql(face::dao, db, sql); }

}  // namespace

void create_database(const std::filesystem::path& file, std::string_view sql_script, journal mode) {
  std::error_code ignored;
  std::filesystem::remove(file, ignored);
  try {
    run_script(file, sql_script, mode);
  } catch (...) {
    std::filesystem::remove(file, ignored);
    throw;
  }
}

void run_script(const std::filesystem::path& file, std::string_view sql_script, journal mode) {
  const bool exists = std::filesystem::exists(file);
  auto db = open_file(file, SQLITE_OPEN_READWRITE | (exists ? 0 : SQLITE_OPEN_CREATE));
  // Writing from its first statement: two processes that run a script on one file at the same
  // time run it one after the other, the second waiting for the first, and see each other's work.
  exec(db.get(), "BEGIN IMMEDIATE");
  try {
    // The script's own writes into tables that are there meet the Yes/No guards.
    const std::string main_schema[] = {"main"};
    guard_yes_no_columns(face::dao, db.get(), main_schema);
    exec(db.get(), std::string(sql_script));
    exec(db.get(), "COMMIT");
  } catch (...) {
    sqlite3_exec(db.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    throw;
  }
  // The mode stays with the file. A rollback journal is set as well, for a file that had a log.
  exec(db.get(), mode == journal::write_ahead_log ? "PRAGMA journal_mode = WAL" : "PRAGMA journal_mode = DELETE");
}

}  // namespace platform::db
