#pragma once
// One open Quillmark database: the SQLite connection to the database file after the login was
// checked against the workgroup, with the back-ends that the file's link table names attached, so
// that linked tables answer through the same connection. Both faces (ADO and DAO) work through it.
#include <filesystem>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/com/variant.h"
#include "platform/db/errors.h"
#include "platform/db/sqlite_handles.h"

namespace platform::db {

// The table of a front-end that describes its linked tables, one row per link:
// Name (the table's name), Type ("LINK" or "PASS-THROUGH"), Database (the back-end file, relative
// to the front-end's folder or absolute) and ProviderString (the connection string a pass-through
// link opens the back-end with).
inline constexpr std::wstring_view link_table_name = L"MSysLinkedTables";

struct link_entry {
  std::wstring name;
  std::wstring type;
  std::filesystem::path database;  // resolved against the front-end's folder
  std::wstring provider_string;
};

// A table or view as the catalogue lists it. Type is "TABLE", "VIEW", "SYSTEM TABLE", "LINK" or
// "PASS-THROUGH"; `link` is set for the last two.
struct catalog_entry {
  std::wstring name;
  std::wstring type;
  std::optional<link_entry> link;
};

struct login_data {
  std::filesystem::path workgroup;  // empty: the engine's default workgroup (db::default_workgroup)
  std::wstring user;
  std::wstring password;
};

class session {
 public:
  // Checks the login against its workgroup, opens the file (never creates it) and attaches the
  // linked back-ends; a file or back-end secured by another workgroup is refused.
  static std::shared_ptr<session> open(face dialect, const std::filesystem::path& file, const login_data& login,
                                       bool read_only = false);

  face dialect() const noexcept { return dialect_; }
  sqlite3* handle() const noexcept { return db_.get(); }
  const std::filesystem::path& file() const noexcept { return file_; }

  // Prepares SQLite SQL, or reuses a statement of the same text that is no longer in use; a
  // failure is raised in the words of the face. The statement must end before the session. A
  // statement that writes meets the Yes/No guards (yes_no_guard.h), which the session makes before
  // the first one it prepares.
  sqlite_statement prepare(const std::string& sqlite_sql) const;
  // Binds the "?" parameters in order; too few values is Jet's "parameter without value".
  void bind(sqlite3_stmt* statement, std::span<const _variant_t> parameters) const;
  // The SQLite text of a Jet SQL text. The translations are kept: a statement that runs once per
  // record is translated once per session.
  const std::string& sqlite_text(std::wstring_view jet_sql) const;
  // Runs a Jet SQL statement that returns no rows; the result is the number of rows it changed.
  long long execute(std::wstring_view jet_sql, std::span<const _variant_t> parameters = {});
  [[noreturn]] void fail(int result_code) const;

  // Transactions nest; each level is a savepoint of the outermost transaction, which holds the
  // write lock from its beginning (waiting up to lock_wait() for it) to its end.
  int begin_transaction();
  void commit_transaction();
  void rollback_transaction();
  int transaction_level() const noexcept { return transaction_level_; }

  // How hard a commit waits for the disk. Every commit by default: a commit that returned survives a
  // power cut. Checkpoints only (in a file with a write-ahead log): the file stays whole whatever
  // happens, but a power cut may take back the last commits; for a file whose contents can be made
  // again, written in many small transactions.
  enum class commit_sync { every_commit, checkpoints };
  void sync_commits(commit_sync when);

  std::vector<catalog_entry> catalog() const;
  const std::vector<link_entry>& links() const noexcept { return links_; }

 private:
  session(face dialect, std::filesystem::path file, sqlite_connection db, bool read_only);
  void attach_links(std::string_view workgroup_id);
  void run(const std::string& sqlite_sql) const;
  bool make_guards_current() const;

  face dialect_;
  std::filesystem::path file_;
  sqlite_connection db_;
  mutable statement_cache statements_;  // declared after db_: its statements end first
  // Looked up by the caller's view of the text: a statement translated before builds no string.
  struct text_hash {
    using is_transparent = void;
    std::size_t operator()(std::wstring_view text) const noexcept { return std::hash<std::wstring_view>{}(text); }
  };
  mutable std::unordered_map<std::wstring, std::string, text_hash, std::equal_to<>> translations_;
  std::vector<link_entry> links_;
  std::vector<std::string> schemas_{"main"};   // as SQLite looks names up in them: main, the back-ends
  mutable std::vector<int> guarded_versions_;  // what the Yes/No guards were made from; none yet
  bool read_only_;
  int transaction_level_ = 0;
};

}  // namespace platform::db
