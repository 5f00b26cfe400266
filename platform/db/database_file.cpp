#include "platform/db/database_file.h"

#include <map>
#include <string>
#include <vector>

#include <boost/algorithm/string/join.hpp>

#include "platform/db/errors.h"
#include "platform/db/jet_sql.h"
#include "platform/db/jet_types.h"
#include "platform/db/sqlite_calls.h"
#include "platform/file/path_text.h"
#include "platform/text/text.h"

namespace platform::db {
namespace {

sqlite_connection open_file(const std::filesystem::path& file, int flags) {
  sqlite_connection db = open_sqlite_file(file, flags);
  if (!db) raise(face::dao, fault::file_not_found, platform::file::path_to_text(file));
  return db;
}

void exec(sqlite3* db, const std::string& sql) { run_sql(face::dao, db, sql); }

// The Yes/No columns of every table, by table.
std::map<std::wstring, std::vector<std::wstring>> yes_no_columns(sqlite3* db) {
  const sqlite_statement columns = prepare_sql(
      face::dao, db,
      "SELECT m.name, p.name, p.type FROM sqlite_schema AS m JOIN pragma_table_info(m.name) AS p "
      "WHERE m.type = 'table' AND m.name NOT LIKE 'sqlite\\_%' ESCAPE '\\' ORDER BY m.name, p.cid");
  std::map<std::wstring, std::vector<std::wstring>> found;
  int rc;
  while ((rc = sqlite3_step(columns.get())) == SQLITE_ROW) {
    const auto* declared = reinterpret_cast<const char*>(sqlite3_column_text(columns.get(), 2));
    if (declared && vartype_of_declared(declared) == VT_BOOL)
      found[column_text(columns.get(), 0)].push_back(column_text(columns.get(), 1));
  }
  if (rc != SQLITE_DONE) raise_engine_error(face::dao, db, rc);
  return found;
}

// A Yes/No column holds Yes (-1) or No (0), as in Jet: any other number written to it is stored
// as -1, and a value that is no number is refused. The guard is a pair of triggers per table,
// kept in the file, so every writer meets it (also SQL that writes the literal 1). Every
// connection parses them when it reads the file's schema, a reader too, so they are written
// short: "x NOT IN (0, -1)" is not true for NULL, as "NOT (x IS NULL OR x IN (0, -1))" is not.
std::string yes_no_guard_sql(const std::wstring& table, const std::vector<std::wstring>& columns) {
  std::vector<std::string> names, off_value, not_a_number, normalised;
  for (const auto& column : columns) {
    const std::string c = sqlite_name(column);
    names.push_back(c);
    off_value.push_back("NEW." + c + " NOT IN (0, -1)");
    not_a_number.push_back("typeof(NEW." + c + ") IN ('text', 'blob')");
    normalised.push_back(c + " = CASE WHEN " + c + " NOT IN (0, -1) THEN -1 ELSE " + c + " END");
  }
  using boost::algorithm::join;
  const std::string name = sqlite_name(table);
  const std::pair<std::wstring, std::string> events[] = {{L"qm_yesno_insert_", "INSERT"},
                                                          {L"qm_yesno_update_", "UPDATE OF " + join(names, ", ")}};
  std::string sql;
  for (const auto& [prefix, event] : events) {
    const std::string trigger = sqlite_name(prefix + table);
    sql += "DROP TRIGGER IF EXISTS " + trigger + ";\n" +
           "CREATE TRIGGER " + trigger + " AFTER " + event + " ON " + name + " WHEN " + join(off_value, " OR ") +
           " BEGIN\n" +
           "  SELECT RAISE(ABORT, 'A Yes/No column holds Yes (-1) or No (0) only') WHERE " +
           join(not_a_number, " OR ") + ";\n" +
           "  UPDATE " + name + " SET " + join(normalised, ", ") + " WHERE rowid = NEW.rowid;\nEND;\n";
  }
  return sql;
}

void guard_yes_no_columns(sqlite3* db) {
  for (const auto& [table, columns] : yes_no_columns(db)) exec(db, yes_no_guard_sql(table, columns));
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
  // Writing from its first statement: two processes that run a script on one file at the same
  // time run it one after the other, the second waiting for the first, and see each other's work.
  exec(db.get(), "BEGIN IMMEDIATE");
  try {
    exec(db.get(), std::string(sql_script));
    guard_yes_no_columns(db.get());
    exec(db.get(), "COMMIT");
  } catch (...) {
    sqlite3_exec(db.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    throw;
  }
  // Readers then never hold up a writer, nor a writer the readers: an export that reads for
  // minutes and another that writes its transfer marks meanwhile both go on. The mode stays with
  // the file.
  exec(db.get(), "PRAGMA journal_mode = WAL");
}

}  // namespace platform::db
