#pragma once
// New database files, as Jet's CreateDatabase makes them: an empty file that a SQL script fills
// with tables and rows. Scripts are SQLite's SQL (the data/ folder holds them), run in one
// transaction, so a failing script leaves no half-built file behind. Its Yes/No columns are kept
// to Yes (-1) and No (0) by every connection that writes (yes_no_guard.h).
#include <filesystem>
#include <string_view>

namespace platform::db {

// How readers and writers share a file that a script made or changed; the file keeps its mode.
enum class journal {
  // SQLite's write-ahead log: readers and a writer work at the same time and never wait for each
  // other. A connection that finds no other one at the file makes the log and its index (-wal,
  // -shm) beside it, and the last one to close removes them.
  write_ahead_log,
  // SQLite's rollback journal, for a file whose own tables every start reads for a moment and
  // hardly anyone writes: a reader makes no file beside it. A transaction of a connection opened at
  // the file locks the file to commit, whichever attached database it wrote into: the commit waits
  // for connections amid a read of the file's own tables, and such reads wait for the commit, each
  // up to lock_wait(). Reading or writing the attached databases alone does not lock the file.
  rollback,
};

// Creates the file (replacing an existing one) and runs the script in it.
void create_database(const std::filesystem::path& file, std::string_view sql_script,
                     journal mode = journal::write_ahead_log);
// Runs a script in a file, made when missing, in one write transaction (another writer of the file
// is waited for). A script of "if not exists" statements thus completes what another process began.
void run_script(const std::filesystem::path& file, std::string_view sql_script,
                journal mode = journal::write_ahead_log);

}  // namespace platform::db
