#include "platform/db/yes_no_guard.h"

#include <map>
#include <set>

#include <boost/algorithm/string/join.hpp>

#include "platform/db/jet_sql.h"
#include "platform/db/jet_types.h"
#include "platform/db/sqlite_calls.h"
#include "platform/text/text.h"

namespace platform::db {
namespace {

constexpr std::string_view guard_prefix = "qm_yesno_";

std::string quoted(const std::string& name) { return "\"" + name + "\""; }

// A table's name as SQLite compares names: without regard to the case of ASCII letters only.
std::wstring lookup_key(std::wstring name) {
  for (wchar_t& c : name)
    if (c >= L'A' && c <= L'Z') c = static_cast<wchar_t>(c - L'A' + L'a');
  return name;
}

// The tables and views of a schema in the order of their names, each with its Yes/No columns.
std::map<std::wstring, std::vector<std::wstring>> yes_no_columns(face dialect, sqlite3* db, const std::string& schema) {
  const sqlite_statement columns =
      prepare_sql(dialect, db,
                  "SELECT m.name, m.type, p.name, p.type FROM " + quoted(schema) + ".sqlite_schema AS m " +
                      "JOIN pragma_table_info(m.name, ?) AS p WHERE m.type IN ('table', 'view') " +
                      "AND m.name NOT LIKE 'sqlite\\_%' ESCAPE '\\' ORDER BY m.name, p.cid");
  sqlite3_bind_text(columns.get(), 1, schema.c_str(), -1, SQLITE_TRANSIENT);
  std::map<std::wstring, std::vector<std::wstring>> found;
  int rc;
  while ((rc = sqlite3_step(columns.get())) == SQLITE_ROW) {
    auto& yes_no = found[column_text(columns.get(), 0)];
    const auto* kind = reinterpret_cast<const char*>(sqlite3_column_text(columns.get(), 1));
    const auto* declared = reinterpret_cast<const char*>(sqlite3_column_text(columns.get(), 3));
    if (std::string_view(kind) == "table" && declared && vartype_of_declared(declared) == VT_BOOL)
      yes_no.push_back(column_text(columns.get(), 2));
  }
  if (rc != SQLITE_DONE) raise_engine_error(dialect, db, rc);
  return found;
}

// The pair of triggers of one table. Their conditions are written short, as they run for every
// row a writer touches: "x NOT IN (0, -1)" is not true for NULL, as "NOT (x IS NULL OR x IN (0, -1))" is not.
// A temporary trigger's own statements name tables without a schema, which SQLite looks up as any
// plain name: the caller guards only tables that their plain name reaches.
std::string guard_sql(const std::string& schema, const std::wstring& table, const std::vector<std::wstring>& columns) {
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
  const std::pair<std::string, std::string> events[] = {{"insert_", "INSERT"},
                                                        {"update_", "UPDATE OF " + join(names, ", ")}};
  std::string sql;
  for (const auto& [kind, event] : events) {
    const std::string trigger =
        sqlite_name(text::utf8_to_wide(std::string(guard_prefix) + kind + schema + "_") + table);
    sql += "CREATE TEMP TRIGGER " + trigger + " AFTER " + event + " ON " + quoted(schema) + "." + name + " WHEN " +
           join(off_value, " OR ") + " BEGIN\n" +
           "  SELECT RAISE(ABORT, 'A Yes/No column holds Yes (-1) or No (0) only') WHERE " +
           join(not_a_number, " OR ") + ";\n" + "  UPDATE " + name + " SET " + join(normalised, ", ") +
           " WHERE rowid = NEW.rowid;\nEND;\n";
  }
  return sql;
}

// The guards made before, which making them anew replaces.
std::string drop_guards_sql(face dialect, sqlite3* db) {
  const sqlite_statement guards = prepare_sql(
      dialect, db,
      "SELECT name FROM temp.sqlite_schema WHERE type = 'trigger' AND name LIKE 'qm\\_yesno\\_%' ESCAPE '\\'");
  std::string sql;
  int rc;
  while ((rc = sqlite3_step(guards.get())) == SQLITE_ROW)
    sql += "DROP TRIGGER temp." + sqlite_name(column_text(guards.get(), 0)) + ";\n";
  if (rc != SQLITE_DONE) raise_engine_error(dialect, db, rc);
  return sql;
}

}  // namespace

void guard_yes_no_columns(face dialect, sqlite3* db, std::span<const std::string> schemas) {
  std::string sql = drop_guards_sql(dialect, db);
  std::set<std::wstring> reached;  // the names of the schemas looked up before
  for (const auto& schema : schemas) {
    std::set<std::wstring> names;
    for (const auto& [table, columns] : yes_no_columns(dialect, db, schema)) {
      const std::wstring key = lookup_key(table);
      names.insert(key);
      if (!columns.empty() && !reached.contains(key)) sql += guard_sql(schema, table, columns);
    }
    reached.merge(names);
  }
  run_sql(dialect, db, sql);
}

std::vector<int> guarded_schema_versions(face dialect, sqlite3* db, std::span<const std::string> schemas) {
  std::vector<int> versions;
  const auto add = [&](const std::string& schema) {
    const sqlite_statement version = prepare_sql(dialect, db, "PRAGMA " + quoted(schema) + ".schema_version");
    if (const int rc = sqlite3_step(version.get()); rc != SQLITE_ROW) raise_engine_error(dialect, db, rc);
    versions.push_back(sqlite3_column_int(version.get(), 0));
  };
  add("temp");
  for (const auto& schema : schemas) add(schema);
  return versions;
}

}  // namespace platform::db
