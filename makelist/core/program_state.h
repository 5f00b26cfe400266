#pragma once
// What the tool-list import keeps for its whole run: filled by the start-up, read and written by
// the reader and the main window.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "makelist/core/configuration.h"
#include "makelist/core/language_table.h"
#include "makelist/core/list_header.h"
#include "makelist/core/messages.h"
#include "platform/db/dao.h"
#include "platform/db/transaction_scope.h"

namespace makelist {

// Thrown where the program ends at once: nothing more is shown or written, and writes not yet
// committed are rolled back as the stack unwinds.
struct program_end {};

// How a run ended, as the program's exit status tells a script that runs it.
enum class run_outcome : int {
  written = 0,    // the list was written into the database
  failed = 1,     // it could not be: a file, the database, the configuration or the command line failed
  refused = 2,    // the file, or the list it names, cannot be taken as it is: the message says what to mend
  cancelled = 3,  // by a person, or where a window that waits for one cannot be shown
};

struct program_state {
  std::wstring version_label;            // the program's major and minor version, "1.0"
  std::filesystem::path program_folder;  // where QM-MakeList.cfg and QM-MakeList.res lie
  std::wstring exchange_directory;       // the file dialog's first folder
  language_table language;
  configuration config;
  platform::dao::DatabasePtr database;
  list_header header;
  // The list's writes not yet committed: the header that the window saved and the tool rows that
  // the reader adds after it commit together or not at all.
  std::unique_ptr<platform::db::transaction_scope> pending_write;
  bool window_shown = false;
  // Noted where the run turns out one way or another (note_outcome); nothing until then.
  std::optional<run_outcome> outcome;

  platform::dao::Database& db() const { return *database; }
  std::wstring line(int number) const { return language.line(number); }
};

// A later outcome replaces an earlier one (a file chosen in the file dialog after a failure may
// still be written), except that a cancel does not hide what came before it.
void note_outcome(program_state& state, run_outcome outcome);
// The exit status of the run: its outcome's number; failed when none was noted.
int exit_status(const program_state& state);

// Starts the list's writes; they are rolled back unless commit_list_write follows.
void begin_list_write(program_state& state);
// Commits what the list's writes have done: the list is written.
void commit_list_write(program_state& state);
// Rolls back what the list's writes have done so far (nothing when none are pending).
void abandon_list_write(program_state& state);

}  // namespace makelist
