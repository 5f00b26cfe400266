#include "platform/db/session.h"

#include <algorithm>
#include <vector>

#include "platform/db/jet_functions.h"
#include "platform/db/jet_sql.h"
#include "platform/db/jet_types.h"
#include "platform/db/sqlite_calls.h"
#include "platform/db/workgroup.h"
#include "platform/db/yes_no_guard.h"
#include "platform/file/path_text.h"
#include "platform/text/text.h"

namespace platform::db {

session::session(face dialect, std::filesystem::path file, sqlite_connection db, bool read_only)
    : dialect_(dialect), file_(std::move(file)), db_(std::move(db)), read_only_(read_only) {}

std::shared_ptr<session> session::open(face dialect, const std::filesystem::path& file, const login_data& login,
                                       bool read_only) {
  const std::filesystem::path workgroup = login.workgroup.empty() ? default_workgroup(file) : login.workgroup;
  const std::string workgroup_id = check_login(dialect, workgroup, login.user, login.password);
  std::error_code error;
  if (file.empty() || !std::filesystem::is_regular_file(file, error))
    raise(dialect, fault::file_not_found, platform::file::path_to_text(file));
  const int flags = (read_only ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE) | SQLITE_OPEN_NOMUTEX;
  sqlite_connection db = open_sqlite_file(file, flags);
  if (!db) raise(dialect, fault::file_not_found, platform::file::path_to_text(file));
  sqlite3_extended_result_codes(db.get(), 1);
  register_jet_functions(db.get());

  std::shared_ptr<session> opened(
      new session(dialect, std::filesystem::absolute(file, error), std::move(db), read_only));
  // A file that is no database shows itself at the first read of its schema.
  if (const int check = sqlite3_exec(opened->handle(), "SELECT count(*) FROM sqlite_schema", nullptr, nullptr, nullptr);
      check != SQLITE_OK) {
    if ((check & 0xFF) == SQLITE_NOTADB) raise(dialect, fault::not_a_database, platform::file::path_to_text(file));
    opened->fail(check);
  }
  check_secured_by(dialect, opened->handle(), "main", workgroup_id, file);
  opened->attach_links(workgroup_id);
  return opened;
}

void session::attach_links(std::string_view workgroup_id) {
  if (!has_table(dialect_, db_.get(), "main", text::wide_to_utf8(link_table_name))) return;

  auto rows =
      prepare("SELECT Name, Type, Database, ProviderString FROM " + sqlite_name(link_table_name) + " ORDER BY rowid");
  // Links mostly name one back-end: a file name is resolved once for all the rows that repeat it.
  // Each back-end file is attached once, in the order the links first name it.
  std::wstring named;
  std::filesystem::path resolved;
  std::vector<std::filesystem::path> back_ends;
  int rc;
  while ((rc = sqlite3_step(rows.get())) == SQLITE_ROW) {
    if (std::wstring database = column_text(rows.get(), 2); links_.empty() || database != named) {
      resolved = platform::file::text_to_path(database);
      if (resolved.is_relative()) resolved = file_.parent_path() / resolved;
      named = std::move(database);
      if (auto target = resolved.lexically_normal(); std::ranges::find(back_ends, target) == back_ends.end())
        back_ends.push_back(std::move(target));
    }
    links_.push_back({column_text(rows.get(), 0), column_text(rows.get(), 1), resolved, column_text(rows.get(), 3)});
  }
  if (rc != SQLITE_DONE) fail(rc);

  // An attached back-end's tables answer by their plain names.
  for (std::size_t number = 1; const auto& target : back_ends) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(target, error))
      raise(dialect_, fault::file_not_found, platform::file::path_to_text(target));
    const std::string& schema = schemas_.emplace_back("link" + std::to_string(number++));
    auto attach = prepare("ATTACH DATABASE ? AS " + schema);
    const std::string path = target.string();
    sqlite3_bind_text(attach.get(), 1, path.c_str(), -1, SQLITE_TRANSIENT);
    if (const int result = sqlite3_step(attach.get()); result != SQLITE_DONE) fail(result);
    // A linked back-end answers only a login of the workgroup that secures it, as its front-end does.
    check_secured_by(dialect_, handle(), schema, workgroup_id, target);
  }
}

sqlite_statement session::prepare(const std::string& sqlite_sql) const {
  if (sqlite3_stmt* idle = statements_.take(sqlite_sql))
    return sqlite_statement(idle, sqlite_statement_finalizer{&statements_});
  const auto compile = [&] { return prepare_sql(dialect_, db_.get(), sqlite_sql); };
  sqlite_statement statement = compile();
  // A statement compiled before the guards were made would not run them.
  if (statement && !sqlite3_stmt_readonly(statement.get()) && make_guards_current()) statement = compile();
  statement.get_deleter().cache = &statements_;
  if (!statement) raise(dialect_, fault::syntax_error, L"empty statement");
  return statement;
}

void session::bind(sqlite3_stmt* statement, std::span<const _variant_t> parameters) const {
  const int expected = sqlite3_bind_parameter_count(statement);
  if (static_cast<int>(parameters.size()) < expected) raise(dialect_, fault::unknown_name, L"?");
  if (static_cast<int>(parameters.size()) > expected) raise(dialect_, fault::invalid_argument);
  for (int i = 0; i < expected; ++i)
    if (const int rc = bind_variant(statement, i + 1, parameters[static_cast<std::size_t>(i)]); rc != SQLITE_OK)
      fail(rc);
}

const std::string& session::sqlite_text(std::wstring_view jet_sql) const {
  // The programs run a few dozen distinct statements; a session that is given many more (texts
  // with values pasted in) starts its collection again rather than keep them all.
  constexpr std::size_t most_kept = 256;
  if (const auto found = translations_.find(jet_sql); found != translations_.end()) return found->second;
  if (translations_.size() >= most_kept) translations_.clear();
  return translations_.emplace(std::wstring(jet_sql), translate_jet_sql(jet_sql)).first->second;
}

long long session::execute(std::wstring_view jet_sql, std::span<const _variant_t> parameters) {
  auto statement = prepare(sqlite_text(jet_sql));
  bind(statement.get(), parameters);
  int rc;
  while ((rc = sqlite3_step(statement.get())) == SQLITE_ROW) {
  }
  if (rc != SQLITE_DONE) fail(rc);
  return sqlite3_changes64(db_.get());
}

void session::sync_commits(commit_sync when) {
  run(when == commit_sync::every_commit ? "PRAGMA synchronous = FULL" : "PRAGMA synchronous = NORMAL");
}

// A connection that only reads makes no guards, and one that may not write needs none. Made again
// when a table changed since, or when the transaction that made them was rolled back.
bool session::make_guards_current() const {
  if (read_only_) return false;
  if (!guarded_versions_.empty() && guarded_schema_versions(dialect_, db_.get(), schemas_) == guarded_versions_)
    return false;
  guard_yes_no_columns(dialect_, db_.get(), schemas_);
  guarded_versions_ = guarded_schema_versions(dialect_, db_.get(), schemas_);
  return true;
}

void session::fail(int result_code) const { raise_engine_error(dialect_, db_.get(), result_code); }

void session::run(const std::string& sqlite_sql) const {
  if (const int rc = sqlite3_exec(db_.get(), sqlite_sql.c_str(), nullptr, nullptr, nullptr); rc != SQLITE_OK) fail(rc);
}

// The outermost transaction takes the write lock when it begins, waiting for other writers: one
// that took it only at its first write, after reading, could find that another writer had come
// in between, and would be refused without waiting. Inner levels are savepoints of it.
int session::begin_transaction() {
  // The guards are made outside the transaction, which could take them back with it.
  if (transaction_level_ == 0 && guarded_versions_.empty()) make_guards_current();
  if (transaction_level_ == 0) run(read_only_ ? "BEGIN" : "BEGIN IMMEDIATE");
  try {
    run("SAVEPOINT qm_level_" + std::to_string(transaction_level_ + 1));
  } catch (...) {
    if (transaction_level_ == 0) sqlite3_exec(db_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    throw;
  }
  return ++transaction_level_;
}

void session::commit_transaction() {
  if (transaction_level_ == 0) raise(dialect_, fault::operation_not_allowed);
  run("RELEASE SAVEPOINT qm_level_" + std::to_string(transaction_level_));
  if (transaction_level_ == 1) {
    try {
      run("COMMIT");
    } catch (...) {
      // A commit that failed wrote nothing; the transaction is over either way.
      sqlite3_exec(db_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
      transaction_level_ = 0;
      throw;
    }
  }
  --transaction_level_;
}

void session::rollback_transaction() {
  if (transaction_level_ == 0) raise(dialect_, fault::operation_not_allowed);
  const std::string name = "qm_level_" + std::to_string(transaction_level_);
  run("ROLLBACK TO SAVEPOINT " + name);
  run("RELEASE SAVEPOINT " + name);
  // Nothing is left to write: ending the outermost level this way keeps open record sets readable.
  if (transaction_level_ == 1) run("COMMIT");
  --transaction_level_;
}

std::vector<catalog_entry> session::catalog() const {
  std::vector<catalog_entry> entries;
  {
    auto rows = prepare(
        "SELECT name, type FROM main.sqlite_schema WHERE type IN ('table', 'view') AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\' "
        "ORDER BY name");
    while (sqlite3_step(rows.get()) == SQLITE_ROW) {
      catalog_entry entry{column_text(rows.get(), 0), column_text(rows.get(), 1) == L"view" ? L"VIEW" : L"TABLE",
                          std::nullopt};
      if (text::iequals(entry.name, link_table_name) || text::fold_case(entry.name).starts_with(L"msys"))
        entry.type = L"SYSTEM TABLE";
      entries.push_back(std::move(entry));
    }
  }
  for (const auto& link : links_) entries.push_back({link.name, link.type, link});
  return entries;
}

}  // namespace platform::db
