#include "platform/db/sqlite_handles.h"

#include <atomic>

#include "platform/text/text.h"

namespace platform::db {
namespace {

std::atomic<std::chrono::milliseconds::rep> lock_wait_in_force{default_lock_wait.count()};

}  // namespace

std::chrono::milliseconds lock_wait() { return std::chrono::milliseconds(lock_wait_in_force.load()); }

lock_wait_scope::lock_wait_scope(std::chrono::milliseconds wait) : previous_(lock_wait()) {
  lock_wait_in_force.store(wait.count());
}

lock_wait_scope::~lock_wait_scope() { lock_wait_in_force.store(previous_.count()); }

namespace {

// Set before SQLite starts; where another part of the process started it first, SQLite refuses
// the settings and keeps its own, which is no fault.
// - SQLite's page cache otherwise sets aside room for a batch of pages at a connection's first
//   read and writes into all of it: a program that reads a few pages and ends (the shape
//   generator, once per tool) paid a page fault for each page of the batch. Pages are allocated
//   as they are read instead.
// - SQLite's count of the memory it holds takes a lock around every allocation, and SQLite
//   allocates for every name and expression it parses; nothing here reads the count.
void configure_sqlite_once() {
  static const bool configured = [] {
    sqlite3_config(SQLITE_CONFIG_PAGECACHE, nullptr, 0, 0);
    sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0);
    return true;
  }();
  (void)configured;
}

}  // namespace

sqlite_connection open_sqlite_file(const std::filesystem::path& file, int flags) {
  configure_sqlite_once();
  // The last connection to close a file in write-ahead-log mode folds the log into the file and
  // removes the -wal and -shm files, but only when it may write. A reader therefore opens the file
  // for writing (SQLite falls back to reading where the file is write-protected) and refuses to
  // change data itself, so that a closed database leaves only its file.
  const bool read_only = (flags & SQLITE_OPEN_READONLY) != 0;
  if (read_only) flags = (flags & ~SQLITE_OPEN_READONLY) | SQLITE_OPEN_READWRITE;
  sqlite3* raw = nullptr;
  const int rc = sqlite3_open_v2(file.string().c_str(), &raw, flags, nullptr);
  sqlite_connection db(raw);
  if (rc != SQLITE_OK) return nullptr;
  // Names are quoted with "..." (Jet's [...] becomes that) and strings with '...': a misspelled
  // name must fail as an unknown column, not be read as the string of its name.
  sqlite3_db_config(db.get(), SQLITE_DBCONFIG_DQS_DML, 0, nullptr);
  sqlite3_db_config(db.get(), SQLITE_DBCONFIG_DQS_DDL, 0, nullptr);
  if (read_only && sqlite3_exec(db.get(), "PRAGMA query_only = ON", nullptr, nullptr, nullptr) != SQLITE_OK)
    return nullptr;
  sqlite3_busy_timeout(db.get(), static_cast<int>(lock_wait().count()));
  return db;
}

std::wstring column_text(sqlite3_stmt* statement, int column) {
  const auto* data = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
  return data ? text::utf8_to_wide(data) : std::wstring();
}

void sqlite_statement_finalizer::operator()(sqlite3_stmt* statement) const noexcept {
  if (cache != nullptr) cache->give_back(statement);
  else sqlite3_finalize(statement);
}

statement_cache::~statement_cache() {
  for (auto& [sql, statements] : idle_)
    for (sqlite3_stmt* statement : statements) sqlite3_finalize(statement);
}

sqlite3_stmt* statement_cache::take(const std::string& sql) {
  const auto found = idle_.find(sql);
  if (found == idle_.end() || found->second.empty()) return nullptr;
  sqlite3_stmt* statement = found->second.back();
  found->second.pop_back();
  return statement;
}

void statement_cache::give_back(sqlite3_stmt* statement) noexcept {
  try {
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    const char* text = sqlite3_sql(statement);
    if (text != nullptr && (idle_.size() < most_texts || idle_.contains(text))) {
      auto& statements = idle_[text];
      if (statements.size() < most_per_text) {
        statements.push_back(statement);
        return;
      }
    }
  } catch (...) {
    // No room to keep it: it is finalized below like any other.
  }
  sqlite3_finalize(statement);
}

}  // namespace platform::db
