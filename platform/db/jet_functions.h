#pragma once
// Jet's own functions that SQLite lacks, registered on every connection (IIf is SQLite's iif).
struct sqlite3;

namespace platform::db {

// Nz(value [, substitute]): the value, or the substitute (an empty text) when it is NULL.
// val(text): the number at the start of the text, blanks ignored; 0 when there is none.
void register_jet_functions(sqlite3* db);

}  // namespace platform::db
