#pragma once
// The transfer marks in ZURazuvo: one row per CAM system and tool saying that the tool has been
// transferred to that system. This system is CAM system 4. Marks are written tool by tool and
// never taken back.
#include <chrono>
#include <optional>

#include "platform/db/ado.h"

namespace qmesprit {

inline constexpr int esprit_cam_id = 4;

// Marks the tool as transferred: the first row of (4, tool) gets `transferred` set and keeps its
// user-model columns; without a row, (4, tool, transferred, no user model, '') is inserted. True
// when a row was updated, false when one was inserted. Database failures raise
// platform::_com_error.
bool mark_tool_transferred(long tool_number, const platform::ado::ConnectionPtr& connection);

// The marks of one run, written in batches. Each committed write of the database costs the disk
// more than everything else the export does for a tool, so the marks are committed together: once
// the open batch is `commit_after` old, on commit(), and at the end of the run whatever its
// outcome (the destructor). Marks are never taken back.
class transfer_mark_batch {
 public:
  explicit transfer_mark_batch(platform::ado::ConnectionPtr connection,
                               std::chrono::steady_clock::duration commit_after = std::chrono::seconds(1));
  // Commits what is pending; a failure is logged, not raised.
  ~transfer_mark_batch();
  transfer_mark_batch(const transfer_mark_batch&) = delete;
  transfer_mark_batch& operator=(const transfer_mark_batch&) = delete;

  // mark_tool_transferred inside the open batch (one is begun when none is open).
  bool mark(long tool_number);
  void commit();

 private:
  platform::ado::ConnectionPtr connection_;
  std::chrono::steady_clock::duration commit_after_;
  std::optional<std::chrono::steady_clock::time_point> batch_begun_;
};

}  // namespace qmesprit
