#pragma once
// A Yes/No column holds Yes (-1) or No (0), as in Jet: any other number written to it is stored
// as -1, and a value that is no number is refused. The guard is a pair of temporary triggers per
// table, which a connection of this layer makes before it first writes: it meets every write of
// that connection, also SQL that writes the literal 1, while a connection that only reads parses
// none of them when it reads the files' schemas.
#include <sqlite3.h>

#include <span>
#include <string>
#include <vector>

#include "platform/db/errors.h"

namespace platform::db {

// Makes the guards anew for every table with Yes/No columns that a plain name reaches: the
// connection's schemas in the order SQLite looks names up in them ("main", then the attached
// ones in the order they were attached); a table hidden by one of the same name in an earlier
// schema is reached by no plain name and gets none.
void guard_yes_no_columns(face dialect, sqlite3* db, std::span<const std::string> schemas);

// What the guards were made from: the versions of the schemas' definitions and of the connection's
// temporary schema, which holds the guards. Another value means they must be made again: a table
// changed, or the guards were rolled back with the transaction that made them.
std::vector<int> guarded_schema_versions(face dialect, sqlite3* db, std::span<const std::string> schemas);

}  // namespace platform::db
