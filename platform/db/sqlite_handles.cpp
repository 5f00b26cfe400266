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

sqlite_connection open_sqlite_file(const std::filesystem::path& file, int flags) {
  sqlite3* raw = nullptr;
  const int rc = sqlite3_open_v2(file.string().c_str(), &raw, flags, nullptr);
  sqlite_connection db(raw);
  if (rc != SQLITE_OK) return nullptr;
  sqlite3_busy_timeout(db.get(), static_cast<int>(lock_wait().count()));
  return db;
}

std::wstring column_text(sqlite3_stmt* statement, int column) {
  const auto* data = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
  return data ? text::utf8_to_wide(data) : std::wstring();
}

void sqlite_statement_finalizer::operator()(sqlite3_stmt* statement) const noexcept {
  if (cache != nullptr)
    cache->give_back(statement);
  else
    sqlite3_finalize(statement);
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
