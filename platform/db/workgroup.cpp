/*
 * Keeps the accounts of a workgroup in a small SQLite file and ties database files to that
 * workgroup. create_workgroup and set_workgroup_user write Users rows through store_user, which
 * salts and hashes each password. check_login reads a row back, hashes the given password with the
 * row's own salt and iteration count, and returns the identity kept in the Workgroup table.
 * secure_database copies that identity into a table of a database file, and check_secured_by
 * compares it with the identity a login returned, so the login has to be checked first.
 */
#include "platform/db/workgroup.h"

#include <optional>

#include "platform/db/password_hash.h"
#include "platform/db/sqlite_calls.h"
#include "platform/file/path_text.h"
#include "platform/registry/registry.h"
#include "platform/text/text.h"

namespace platform::db {
namespace {

// Only new hashes use this count: check_login hashes with the count stored in each row, so
// changing it leaves existing passwords valid.
constexpr int hash_iterations = 10000;
// The most iterations a stored hash may name: a hundred times what this writer uses leaves a later
// one room to raise it, and a login still checks within a second. A file that names more (or
// none) is damaged: two billion iterations would keep every login waiting for many minutes.
constexpr sqlite3_int64 most_hash_iterations = sqlite3_int64{hash_iterations} * 100;
constexpr int salt_bytes = 16;
// new_identity writes two hex digits per byte, so an identity is 32 characters long.
constexpr int identity_bytes = 16;
constexpr std::wstring_view default_user = L"Admin";

// Copies the bytes as they are, zero bytes included. A NULL column and a zero-length one both give
// an empty string.
std::string blob_text(sqlite3_stmt* statement, int column) {
  const auto* data = static_cast<const char*>(sqlite3_column_blob(statement, column));
  return data ? std::string(data, static_cast<std::size_t>(sqlite3_column_bytes(statement, column))) : std::string();
}

// These errors are raised in the DAO face's words, because the writing functions take no face from
// the caller.
[[noreturn]] void fail(sqlite3* db, int rc) { raise_engine_error(face::dao, db, rc); }

sqlite_connection open_file(const std::filesystem::path& file, int flags) {
  sqlite_connection db = open_sqlite_file(file, flags);
  // With no connection there is no message to read, so the fault is raised from the code
  // SQLITE_CANTOPEN alone.
  if (!db) fail(nullptr, SQLITE_CANTOPEN);
  return db;
}

// A statement of the caller's own; empty when SQLite refuses the text (a table that is not there).
sqlite_statement try_prepare(sqlite3* db, const std::string& sql) {
  sqlite3_stmt* raw = nullptr;
  // The result code is dropped: on an error SQLite leaves raw null, and callers test the returned
  // statement instead.
  sqlite3_prepare_v2(db, sql.c_str(), -1, &raw, nullptr);
  return sqlite_statement(raw);
}

sqlite_statement prepare(sqlite3* db, const std::string& sql, face dialect = face::dao) {
  return prepare_sql(dialect, db, sql);
}

// The first column of the first row; nothing when there is no row.
std::optional<std::string> first_value(sqlite3* db, const std::string& sql, face dialect) {
  const sqlite_statement statement = prepare(db, sql, dialect);
  const int rc = sqlite3_step(statement.get());
  if (rc == SQLITE_DONE) return std::nullopt;
  if (rc != SQLITE_ROW) raise_engine_error(dialect, db, rc);
  return blob_text(statement.get(), 0);
}

void run(sqlite3* db, const std::string& sql) { run_sql(face::dao, db, sql); }

// Empty bytes are bound as an empty value, not as NULL.
void bind_bytes(sqlite3_stmt* statement, int index, std::string_view data) {
  // SQLite binds NULL for a null pointer, and an empty view's data() may be null, while Salt and
  // Hash are NOT NULL.
  sqlite3_bind_blob(statement, index, data.empty() ? "" : data.data(), static_cast<int>(data.size()), SQLITE_TRANSIENT);
}

void step_to_end(sqlite3* db, sqlite3_stmt* statement) {
  // Any other result, SQLITE_ROW included, is raised, because the statements stepped here return
  // no rows.
  if (const int rc = sqlite3_step(statement); rc != SQLITE_DONE) fail(db, rc);
}

// A password is kept as a salted hash; no password as no hash at all.
void store_user(sqlite3* db, std::wstring_view user, std::wstring_view password) {
  std::string salt, hash;
  if (!password.empty()) {
    // A fresh salt on each store means the same password stored twice gives different hashes.
    const bytes random = random_bytes(salt_bytes);
    salt.assign(random.begin(), random.end());
    const sha256_digest digest = pbkdf2_sha256(text::wide_to_utf8(password), salt, hash_iterations);
    hash.assign(digest.begin(), digest.end());
  }
  // Name is a NOCASE primary key, so storing "admin" updates the row of "Admin" and keeps the
  // spelling the row already has.
  auto statement = prepare(db,
                           "INSERT INTO Users (Name, Salt, Hash, Iterations) VALUES (?, ?, ?, ?) "
                           "ON CONFLICT (Name) DO UPDATE SET Salt = excluded.Salt, Hash = excluded.Hash, "
                           "Iterations = excluded.Iterations");
  const std::string name = text::wide_to_utf8(user);
  sqlite3_bind_text(statement.get(), 1, name.c_str(), -1, SQLITE_TRANSIENT);
  bind_bytes(statement.get(), 2, salt);
  bind_bytes(statement.get(), 3, hash);
  // A count of 0 marks a row without a hash; check_login does not look at the count when the hash
  // is empty.
  sqlite3_bind_int(statement.get(), 4, hash.empty() ? 0 : hash_iterations);
  step_to_end(db, statement.get());
}

std::string new_identity() {
  static const char digits[] = "0123456789abcdef";
  std::string identity;
  for (const auto byte : random_bytes(identity_bytes)) {
    // High half of the byte first: a byte of 0xA3 becomes "a3".
    identity += digits[byte >> 4];
    identity += digits[byte & 15];
  }
  return identity;
}

// The identity a workgroup file records; empty for a file made before workgroups had one.
std::string identity_of(sqlite3* db) {
  const sqlite_statement statement = try_prepare(db, "SELECT ID FROM Workgroup");
  // A missing Workgroup table leaves try_prepare empty and gives an empty identity, the same as a
  // table without rows.
  return statement && sqlite3_step(statement.get()) == SQLITE_ROW ? blob_text(statement.get(), 0) : std::string();
}

void add_identity(sqlite3* db) {
  // IF NOT EXISTS lets secure_database give an older file the table. The insert does not check for
  // an existing row, so it is called only after identity_of found none.
  run(db, "CREATE TABLE IF NOT EXISTS Workgroup (ID TEXT NOT NULL)");
  auto statement = prepare(db, "INSERT INTO Workgroup (ID) VALUES (?)");
  const std::string identity = new_identity();
  sqlite3_bind_text(statement.get(), 1, identity.c_str(), -1, SQLITE_TRANSIENT);
  step_to_end(db, statement.get());
}

// The identity of the workgroup that secures the database under `schema`, if any.
std::optional<std::string> securing_identity(face dialect, sqlite3* db, const std::string& schema) {
  const std::string table(securing_table_name);
  // Without the table, nullopt means "secured by no workgroup", which is kept apart from a
  // recorded ID.
  if (!has_table(dialect, db, schema, table)) return std::nullopt;
  return first_value(db, "SELECT ID FROM \"" + schema + "\"." + table, dialect);
}

}  // namespace

void create_workgroup(const std::filesystem::path& file) {
  std::error_code ignored;
  // A missing file is no error here; removing any old file lets CREATE TABLE below meet a fresh
  // file.
  std::filesystem::remove(file, ignored);
  auto db = open_file(file, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
  // The Users table, the identity and the Admin row are written in one transaction.
  run(db.get(), "BEGIN");
  run(db.get(),
      "CREATE TABLE Users (Name TEXT NOT NULL PRIMARY KEY COLLATE NOCASE, "
      "Salt BLOB NOT NULL, Hash BLOB NOT NULL, Iterations INTEGER NOT NULL)");
  add_identity(db.get());
  store_user(db.get(), default_user, L"");
  run(db.get(), "COMMIT");
}

void set_workgroup_user(const std::filesystem::path& file, std::wstring_view user, std::wstring_view password) {
  auto db = open_file(file, SQLITE_OPEN_READWRITE);
  store_user(db.get(), user.empty() ? default_user : user, password);
}

std::filesystem::path default_workgroup(const std::filesystem::path& database) {
  registry::key_handle engine;
  if (registry::open_key(registry::hive_id::local_machine, engine_settings_key, registry::KEY_QUERY_VALUE, engine) ==
      win32::success) {
    registry::data_type type = registry::REG_NONE;
    std::vector<std::uint8_t> data;
    // Only a string value counts. An empty one falls through to system.mdw beside the database.
    if (registry::get_value(engine, system_db_value, type, data) == win32::success && registry::is_string_type(type)) {
      const std::wstring named = registry::text_of(data);
      if (!named.empty()) return file::text_to_path(named);
    }
  }
  const std::filesystem::path beside = database.parent_path() / workgroup_file_name;
  std::error_code error;
  // With an error_code, an unreadable folder counts as no file instead of throwing.
  if (std::filesystem::is_regular_file(beside, error)) return beside;
  return {};
}

std::string check_login(face dialect, const std::filesystem::path& workgroup, std::wstring_view user,
                        std::wstring_view password) {
  const std::wstring_view name = user.empty() ? default_user : user;
  if (workgroup.empty()) {
    // The name is compared without case, so "ADMIN" with no password logs in too.
    if (!text::iequals(name, default_user) || !password.empty()) raise(dialect, fault::login_failed);
    return {};
  }
  std::error_code error;
  if (!std::filesystem::is_regular_file(workgroup, error)) raise(dialect, fault::workgroup_missing);
  // Opened read-only, so a login never changes the workgroup file.
  const sqlite_connection db = open_sqlite_file(workgroup, SQLITE_OPEN_READONLY);
  if (!db) raise(dialect, fault::workgroup_missing);
  const sqlite_statement statement = try_prepare(db.get(), "SELECT Salt, Hash, Iterations FROM Users WHERE Name = ?");
  // A file without a Users table is no workgroup.
  if (!statement) raise(dialect, fault::workgroup_missing);
  const std::string utf8_name = text::wide_to_utf8(name);
  sqlite3_bind_text(statement.get(), 1, utf8_name.c_str(), -1, SQLITE_TRANSIENT);
  // An unknown user raises the same fault as a wrong password.
  if (sqlite3_step(statement.get()) != SQLITE_ROW) raise(dialect, fault::login_failed);
  const std::string salt = blob_text(statement.get(), 0);
  const std::string stored = blob_text(statement.get(), 1);
  const sqlite3_int64 iterations = sqlite3_column_int64(statement.get(), 2);
  // A count such as 0 or 1,000,001 alongside a hash marks the file as damaged. The limit also
  // keeps the count within int for the cast below.
  if (!stored.empty() && (iterations < 1 || iterations > most_hash_iterations))
    raise(dialect, fault::workgroup_missing);
  // A stored hash is checked whatever the password: a file may keep the hash of an empty one.
  const bool matches =
      stored.empty()
          ? password.empty()
          : same_digest(pbkdf2_sha256(text::wide_to_utf8(password), salt, static_cast<int>(iterations)), stored);
  if (!matches) raise(dialect, fault::login_failed);
  // A file made before workgroups had an identity gives an empty one, as the built-in workgroup
  // does.
  return identity_of(db.get());
}

void secure_database(const std::filesystem::path& database, const std::filesystem::path& workgroup) {
  std::string identity;
  {
    // The workgroup's connection closes at the brace, before the database is opened.
    auto wg = open_file(workgroup, SQLITE_OPEN_READWRITE);
    // BEGIN IMMEDIATE takes the write lock before the read, so two callers cannot both find no
    // identity and each add one.
    run(wg.get(), "BEGIN IMMEDIATE");
    identity = identity_of(wg.get());
    if (identity.empty()) {
      add_identity(wg.get());
      identity = identity_of(wg.get());
    }
    run(wg.get(), "COMMIT");
  }
  auto db = open_file(database, SQLITE_OPEN_READWRITE);
  const std::string table(securing_table_name);
  run(db.get(), "BEGIN IMMEDIATE");
  run(db.get(), "CREATE TABLE IF NOT EXISTS " + table + " (ID TEXT NOT NULL)");
  // Deleting before the insert keeps one row, so securing a database again by another workgroup
  // replaces the old identity.
  run(db.get(), "DELETE FROM " + table);
  auto statement = prepare(db.get(), "INSERT INTO " + table + " (ID) VALUES (?)");
  sqlite3_bind_text(statement.get(), 1, identity.c_str(), -1, SQLITE_TRANSIENT);
  step_to_end(db.get(), statement.get());
  run(db.get(), "COMMIT");
}

void check_secured_by(face dialect, sqlite3* db, const std::string& schema, std::string_view workgroup_id,
                      const std::filesystem::path& file) {
  const std::optional<std::string> securing = securing_identity(dialect, db, schema);
  // A database that records no workgroup opens for any login. One that does refuses the built-in
  // workgroup's empty identity, because secure_database records a non-empty ID.
  if (securing && *securing != workgroup_id) raise(dialect, fault::no_permission, file::path_to_text(file));
}

}  // namespace platform::db
