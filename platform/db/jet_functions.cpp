/*
 * Registers Nz and Val as deterministic UTF-8 scalar functions on one SQLite connection. Nz is
 * registered twice, for one and for two arguments. Both registrations use nz, which tells them
 * apart by the argument count SQLite passes.
 */
#include "platform/db/jet_functions.h"

#include <sqlite3.h>

#include <string>

#include "platform/text/text.h"

namespace platform::db {
namespace {

void nz(sqlite3_context* context, int count, sqlite3_value** values) {
  if (sqlite3_value_type(values[0]) != SQLITE_NULL) {
    // sqlite3_result_value copies the argument with its type, so Nz(5) stays an integer.
    sqlite3_result_value(context, values[0]);
  } else if (count > 1) {
    sqlite3_result_value(context, values[1]);
  } else {
    // With no substitute, NULL becomes empty text; SQLITE_STATIC fits a string literal.
    sqlite3_result_text(context, "", 0, SQLITE_STATIC);
  }
}

// Basic's Val (platform::text::leading_number); NULL stays NULL.
void val(sqlite3_context* context, int, sqlite3_value** values) {
  if (sqlite3_value_type(values[0]) == SQLITE_NULL) {
    sqlite3_result_null(context);
    return;
  }
  const auto* raw = reinterpret_cast<const char*>(sqlite3_value_text(values[0]));
  sqlite3_result_double(context, text::leading_number(raw));
}

}  // namespace

void register_jet_functions(sqlite3* db) {
  const int flags = SQLITE_UTF8 | SQLITE_DETERMINISTIC;
  sqlite3_create_function(db, "Nz", 1, flags, nullptr, nz, nullptr, nullptr);
  sqlite3_create_function(db, "Nz", 2, flags, nullptr, nz, nullptr, nullptr);
  sqlite3_create_function(db, "Val", 1, flags, nullptr, val, nullptr, nullptr);
}

}  // namespace platform::db
