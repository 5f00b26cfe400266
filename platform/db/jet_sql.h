#pragma once
// The Jet SQL that the system's query texts are written in, translated into SQLite's SQL:
//   [bracketed names]            -> "quoted names"
//   "double-quoted texts"        -> 'single-quoted texts'
//   True, False                  -> -1, 0
//   Table!Column                 -> Table.column
//   a & b (concatenation)        -> a || b
//   SELECT DISTINCTROW           -> SELECT
//   SELECT TOP n ...             -> SELECT ... LIMIT n
//   FROM t, (SELECT .. FROM x)   -> the unnamed derived table takes its table's name x
//   a trailing ";"               -> removed
//   (A INNER JOIN B ON c1) ...   -> A INNER JOIN B ON c1 ..., where the parentheses around joins
//                                   change nothing (SQLite reads such a group as a subquery,
//                                   which costs twice as much to prepare)
// Other parenthesised joins, RIGHT JOIN, Like, "?" parameters and everything else pass as they
// are, since SQLite reads them the same way.
#include <optional>
#include <string>
#include <string_view>

namespace platform::db {

// The statement in SQLite's SQL, as UTF-8.
std::string translate_jet_sql(std::wstring_view jet_sql);

// The name of the extra last column that carries the row identity of an updatable record set.
inline constexpr std::string_view row_identity_column = "__qm_rowid";

// For a SELECT over one base table (its first FROM source; no DISTINCT, GROUP BY, aggregate or
// UNION at the top level): the translation with that table's rowid added as the last column.
// Nothing for any other statement, which then can only be read.
std::optional<std::string> translate_updatable_select(std::wstring_view jet_sql);

// A name in double quotes for SQLite SQL (UTF-8), a quote inside written twice.
std::string sqlite_name(std::wstring_view name);

// Whether the text is a SELECT statement (possibly in parentheses) rather than a table's name.
bool is_select_statement(std::wstring_view source);
// The query that reads a whole table, for record sets opened on a table name.
std::wstring table_source_sql(std::wstring_view table_name);

// A table or column name from settings, checked and put in brackets for a Jet SQL text. Throws
// _com_error E_INVALIDARG for a name Jet does not allow (empty, longer than 64 characters, a
// leading blank, a control character or one of . ! ` [ ]).
std::wstring bracket_identifier(std::wstring_view name);

}  // namespace platform::db
