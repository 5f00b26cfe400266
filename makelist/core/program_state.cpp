#include "makelist/core/program_state.h"

namespace makelist {

void begin_list_write(program_state& state) {
  state.pending_write = std::make_unique<platform::db::transaction_scope>(state.db().open_session());
}

void commit_list_write(program_state& state) {
  if (!state.pending_write) return;
  state.pending_write->commit();
  state.pending_write.reset();
}

void abandon_list_write(program_state& state) { state.pending_write.reset(); }

}  // namespace makelist
