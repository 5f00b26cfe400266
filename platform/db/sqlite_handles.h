#pragma once
// Owners of SQLite's connection and statement handles.
#include <sqlite3.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace platform::db {

struct sqlite_connection_closer {
  void operator()(sqlite3* db) const noexcept { sqlite3_close_v2(db); }
};
using sqlite_connection = std::unique_ptr<sqlite3, sqlite_connection_closer>;

// How long a connection waits for another connection's write before it reports the database as
// locked. Users of one database wait for each other's short writes, as Jet's record locking let
// them; a write that stays in the way longer than this fails the waiting one.
inline constexpr std::chrono::milliseconds default_lock_wait{5000};

// The wait for connections opened from now on: the default, which the programs never change.
std::chrono::milliseconds lock_wait();

// Sets another wait for the scope's lifetime, so a test sees a lock conflict without waiting
// five seconds; connections opened meanwhile keep it.
class lock_wait_scope {
 public:
  explicit lock_wait_scope(std::chrono::milliseconds wait);
  ~lock_wait_scope();
  lock_wait_scope(const lock_wait_scope&) = delete;
  lock_wait_scope& operator=(const lock_wait_scope&) = delete;

 private:
  std::chrono::milliseconds previous_;
};

// Opens the file with SQLite's open flags, waiting up to lock_wait() for other writers; empty when
// SQLite cannot open it. A connection opened with SQLITE_OPEN_READONLY refuses every change of data
// (SQLITE_READONLY) and still cleans up the file's write-ahead log when it is the last to close.
sqlite_connection open_sqlite_file(const std::filesystem::path& file, int flags);

// A text column of the current row as wide text; NULL reads as empty.
std::wstring column_text(sqlite3_stmt* statement, int column);

class statement_cache;

// Finalizes a statement, or hands it back to the cache it came from for its next use.
struct sqlite_statement_finalizer {
  statement_cache* cache = nullptr;
  void operator()(sqlite3_stmt* statement) const noexcept;
};
using sqlite_statement = std::unique_ptr<sqlite3_stmt, sqlite_statement_finalizer>;

// Prepared statements of one connection kept for their next use: a query that runs once per tool
// is compiled once per run. A statement is reset and its values cleared when it comes back; the
// cache finalizes what it holds when it ends, which must be before its connection closes.
class statement_cache {
 public:
  statement_cache() = default;
  ~statement_cache();
  statement_cache(const statement_cache&) = delete;
  statement_cache& operator=(const statement_cache&) = delete;

  // An idle statement of this SQL text, or none.
  sqlite3_stmt* take(const std::string& sql);
  void give_back(sqlite3_stmt* statement) noexcept;

 private:
  static constexpr std::size_t most_per_text = 4;
  static constexpr std::size_t most_texts = 64;
  std::unordered_map<std::string, std::vector<sqlite3_stmt*>> idle_;
};

}  // namespace platform::db
