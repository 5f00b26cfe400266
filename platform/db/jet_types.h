#pragma once
// Jet's column types on SQLite: the declared type of a column decides the variant type its values
// read as (LONG reads as VT_I4, YESNO as VT_BOOL with -1 for true ...), and variants are stored in
// SQLite's own storage classes (dates as "YYYY-MM-DD hh:mm:ss" text, Yes/No as -1 and 0).
#include <sqlite3.h>

#include <string_view>

#include "platform/com/variant.h"

namespace platform::db {

// The variant type of a declared Jet type ("LONG", "TEXT(50)", "YESNO" ...); VT_EMPTY when the
// column has no declared type (an expression) or an unknown one.
VARTYPE vartype_of_declared(std::string_view declared);

// The column's value as a variant of the declared type; NULL reads as VT_NULL. A stored value that
// does not fit the declared type keeps its own type.
_variant_t read_column(sqlite3_stmt* statement, int column, VARTYPE declared);

// Binds a variant to a "?" parameter (1-based index).
int bind_variant(sqlite3_stmt* statement, int index, const _variant_t& value);

}  // namespace platform::db
