#include "platform/db/workgroup.h"

#include "platform/db/password_hash.h"
#include "platform/db/sqlite_handles.h"
#include "platform/text/text.h"

namespace platform::db {
namespace {

constexpr int hash_iterations = 10000;
constexpr int salt_bytes = 16;
constexpr std::wstring_view default_user = L"Admin";

std::string_view as_text(const bytes& data) { return {reinterpret_cast<const char*>(data.data()), data.size()}; }

[[noreturn]] void fail(sqlite3* db, int rc) { raise_engine_error(face::dao, db, rc); }

sqlite_connection open_file(const std::filesystem::path& file, int flags) {
  sqlite_connection db = open_sqlite_file(file, flags);
  if (!db) fail(nullptr, SQLITE_CANTOPEN);
  return db;
}

sqlite_statement prepare(sqlite3* db, const char* sql) {
  sqlite3_stmt* raw = nullptr;
  const int rc = sqlite3_prepare_v2(db, sql, -1, &raw, nullptr);
  sqlite_statement statement(raw);
  if (rc != SQLITE_OK) fail(db, rc);
  return statement;
}

void store_user(sqlite3* db, std::wstring_view user, std::wstring_view password) {
  const bytes salt = random_bytes(salt_bytes);
  const sha256_digest hash = pbkdf2_sha256(text::wide_to_utf8(password), as_text(salt), hash_iterations);
  auto statement = prepare(db,
                           "INSERT INTO Users (Name, Salt, Hash, Iterations) VALUES (?, ?, ?, ?) "
                           "ON CONFLICT (Name) DO UPDATE SET Salt = excluded.Salt, Hash = excluded.Hash, "
                           "Iterations = excluded.Iterations");
  const std::string name = text::wide_to_utf8(user);
  sqlite3_bind_text(statement.get(), 1, name.c_str(), -1, SQLITE_TRANSIENT);
  sqlite3_bind_blob(statement.get(), 2, salt.data(), static_cast<int>(salt.size()), SQLITE_TRANSIENT);
  sqlite3_bind_blob(statement.get(), 3, hash.data(), static_cast<int>(hash.size()), SQLITE_TRANSIENT);
  sqlite3_bind_int(statement.get(), 4, hash_iterations);
  if (const int rc = sqlite3_step(statement.get()); rc != SQLITE_DONE) fail(db, rc);
}

}  // namespace

void create_workgroup(const std::filesystem::path& file) {
  std::error_code ignored;
  std::filesystem::remove(file, ignored);
  auto db = open_file(file, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
  if (const int rc = sqlite3_exec(db.get(),
                                  "CREATE TABLE Users (Name TEXT NOT NULL PRIMARY KEY COLLATE NOCASE, "
                                  "Salt BLOB NOT NULL, Hash BLOB NOT NULL, Iterations INTEGER NOT NULL)",
                                  nullptr, nullptr, nullptr);
      rc != SQLITE_OK)
    fail(db.get(), rc);
  store_user(db.get(), default_user, L"");
}

void set_workgroup_user(const std::filesystem::path& file, std::wstring_view user, std::wstring_view password) {
  auto db = open_file(file, SQLITE_OPEN_READWRITE);
  store_user(db.get(), user.empty() ? default_user : user, password);
}

void check_login(face dialect, const std::filesystem::path& workgroup, std::wstring_view user,
                 std::wstring_view password) {
  const std::wstring_view name = user.empty() ? default_user : user;
  if (workgroup.empty()) {
    if (!text::iequals(name, default_user) || !password.empty()) raise(dialect, fault::login_failed);
    return;
  }
  std::error_code error;
  if (!std::filesystem::is_regular_file(workgroup, error)) raise(dialect, fault::workgroup_missing);
  const sqlite_connection db = open_sqlite_file(workgroup, SQLITE_OPEN_READONLY);
  if (!db) raise(dialect, fault::workgroup_missing);
  sqlite3_stmt* statement_raw = nullptr;
  if (sqlite3_prepare_v2(db.get(), "SELECT Salt, Hash, Iterations FROM Users WHERE Name = ?", -1, &statement_raw,
                         nullptr) != SQLITE_OK)
    raise(dialect, fault::workgroup_missing);
  sqlite_statement statement(statement_raw);
  const std::string utf8_name = text::wide_to_utf8(name);
  sqlite3_bind_text(statement.get(), 1, utf8_name.c_str(), -1, SQLITE_TRANSIENT);
  if (sqlite3_step(statement.get()) != SQLITE_ROW) raise(dialect, fault::login_failed);
  const std::string salt(static_cast<const char*>(sqlite3_column_blob(statement.get(), 0)),
                         static_cast<std::size_t>(sqlite3_column_bytes(statement.get(), 0)));
  const std::string stored(static_cast<const char*>(sqlite3_column_blob(statement.get(), 1)),
                           static_cast<std::size_t>(sqlite3_column_bytes(statement.get(), 1)));
  const int iterations = sqlite3_column_int(statement.get(), 2);
  if (iterations <= 0 || !same_digest(pbkdf2_sha256(text::wide_to_utf8(password), salt, iterations), stored))
    raise(dialect, fault::login_failed);
}

}  // namespace platform::db
