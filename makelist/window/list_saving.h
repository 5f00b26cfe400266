#pragma once
// Saving the list's header from the main window (btnOK_Click): a new list gets a row in ToolLists,
// an existing one is overwritten or extended after the user's answer, a locked one stays as it is.
// The writes start a transaction that the tool rows join (program_state::pending_write); no
// transaction is open while a person reads a message or answers the question.
#include <string>

#include "makelist/core/program_state.h"

namespace makelist {

struct window_texts {
  std::wstring ident, description, user, nc_program, machine, material;
};

enum class save_result {
  saved,      // the header row is written, its transaction open
  locked,     // the list is locked: nothing written, the window stays open
  cancelled,  // the question about an existing list was answered Cancel: nothing written, the program ends
  no_ident,   // a new list without a valid ident: nothing written, the program ends
};

// Writes the header at the date `now` (an automation date). Database failures pass to the caller
// with nothing written.
save_result save_list(program_state& state, const window_texts& texts, double now);

}  // namespace makelist
