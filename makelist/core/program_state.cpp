/*
 * Notes how the run ended and holds the list's writes in one transaction scope that is begun,
 * committed or dropped; only a commit notes written.
 */
#include "makelist/core/program_state.h"

namespace makelist {

void note_outcome(program_state& state, run_outcome outcome) {
  // A cancel after a noted outcome keeps that outcome: failed then cancelled exits 1.
  if (outcome == run_outcome::cancelled && state.outcome) return;
  state.outcome = outcome;
}

int exit_status(const program_state& state) { return static_cast<int>(state.outcome.value_or(run_outcome::failed)); }

void begin_list_write(program_state& state) {
  state.pending_write = std::make_unique<platform::db::transaction_scope>(state.db().open_session());
}

void commit_list_write(program_state& state) {
  if (!state.pending_write) return;
  state.pending_write->commit();
  state.pending_write.reset();
  note_outcome(state, run_outcome::written);
}

void abandon_list_write(program_state& state) { state.pending_write.reset(); }

}  // namespace makelist
