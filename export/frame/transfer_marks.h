#pragma once
// The transfer marks in ZURazuvo: one row per CAM system and tool saying that the tool has been
// transferred to that system. This system is CAM system 4. Marks are written tool by tool and
// never taken back.
#include <chrono>
#include <vector>

#include "platform/db/ado.h"

namespace qmesprit {

inline constexpr int esprit_cam_id = 4;

// Marks the tool as transferred: the first row of (4, tool) gets `transferred` set and keeps its
// user-model columns; without a row, (4, tool, transferred, no user model, '') is inserted. True
// when a row was updated, false when one was inserted. Database failures raise
// platform::_com_error.
bool mark_tool_transferred(long tool_number, const platform::ado::ConnectionPtr& connection);

// The marks of one run, written in batches on a connection of their own. A mark waits in memory
// until its batch is written in one short transaction: once the oldest waiting mark is
// `commit_after` old (checked as marks come, between tools), on commit(), and at the end of the
// run whatever its outcome (the destructor). So the database's write lock is held only while a
// batch is written, never while the shape generator runs, and another user's export waits for it
// a moment at most. Each committed write costs the disk more than everything else the export does
// for a tool, hence the batches; a crash loses at most `commit_after` of marks, which only makes
// those tools get their shapes again. Marks are never taken back.
//
// The connection must not be the one the run reads its tools on: a connection that keeps records
// open reads the database as it was when it began, and may not write once another user has.
class transfer_mark_batch {
 public:
  explicit transfer_mark_batch(platform::ado::ConnectionPtr connection,
                               std::chrono::steady_clock::duration commit_after = std::chrono::seconds(1));
  // Commits what is waiting; a failure is logged, not raised.
  ~transfer_mark_batch();
  transfer_mark_batch(const transfer_mark_batch&) = delete;
  transfer_mark_batch& operator=(const transfer_mark_batch&) = delete;

  // The tool is to be marked; writes the batch when it is due.
  void mark(long tool_number);
  // Writes the waiting marks with mark_tool_transferred in one transaction. When another user
  // keeps the database locked longer than the database waits, nothing of the batch is written and
  // a ucl::errors::wexception with the "err_marks_locked" text is raised; other failures raise
  // their platform::_com_error.
  void commit();

 private:
  platform::ado::ConnectionPtr connection_;
  std::chrono::steady_clock::duration commit_after_;
  std::vector<long> waiting_;
  std::chrono::steady_clock::time_point oldest_waiting_;
};

}  // namespace qmesprit
