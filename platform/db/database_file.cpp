#include "platform/db/database_file.h"

#include <string>

#include "platform/db/errors.h"
#include "platform/db/sqlite_handles.h"

namespace platform::db {
namespace {

sqlite_connection open_file(const std::filesystem::path& file, int flags) {
  sqlite3* raw = nullptr;
  const int rc = sqlite3_open_v2(file.string().c_str(), &raw, flags, nullptr);
  sqlite_connection db(raw);
  if (rc != SQLITE_OK) raise(face::dao, fault::file_not_found, file.wstring());
  sqlite3_busy_timeout(db.get(), 5000);
  return db;
}

void exec(sqlite3* db, const std::string& sql) {
  if (const int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr); rc != SQLITE_OK)
    raise_engine_error(face::dao, db, rc);
}

}  // namespace

void create_database(const std::filesystem::path& file, std::string_view sql_script) {
  std::error_code ignored;
  std::filesystem::remove(file, ignored);
  try {
    run_script(file, sql_script);
  } catch (...) {
    std::filesystem::remove(file, ignored);
    throw;
  }
}

void run_script(const std::filesystem::path& file, std::string_view sql_script) {
  const bool exists = std::filesystem::exists(file);
  auto db = open_file(file, SQLITE_OPEN_READWRITE | (exists ? 0 : SQLITE_OPEN_CREATE));
  exec(db.get(), "BEGIN");
  try {
    exec(db.get(), std::string(sql_script));
    exec(db.get(), "COMMIT");
  } catch (...) {
    sqlite3_exec(db.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    throw;
  }
}

}  // namespace platform::db
