#pragma once
// New database files, as Jet's CreateDatabase makes them: an empty file that a SQL script fills
// with tables and rows. Scripts are SQLite's SQL (the data/ folder holds them), run in one
// transaction, so a failing script leaves no half-built file behind. A file a script made or
// changed lets readers and a writer work at the same time (SQLite's write-ahead log); its Yes/No
// columns are kept to Yes (-1) and No (0) by every connection that writes (yes_no_guard.h).
#include <filesystem>
#include <string_view>

namespace platform::db {

// Creates the file (replacing an existing one) and runs the script in it.
void create_database(const std::filesystem::path& file, std::string_view sql_script);
// Runs a script in a file, made when missing, in one write transaction (another writer of the file
// is waited for). A script of "if not exists" statements thus completes what another process began.
void run_script(const std::filesystem::path& file, std::string_view sql_script);

}  // namespace platform::db
