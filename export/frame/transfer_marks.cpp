/*
 * Writes this system's transfer marks into ZURazuvo, either one tool at a time or in batches.
 * mark_tool_transferred opens an updatable record set on (CamID 4, tool). When the set is empty it
 * inserts a marked row; otherwise it sets the first row's mark through the set.
 * transfer_mark_batch collects tool numbers in memory and notes when the first of them arrived.
 * commit writes them all with mark_tool_transferred inside one transaction on the connection's
 * session, and turns a lock conflict into a readable error.
 */
#include "export/frame/transfer_marks.h"

#include <utility>
#include <vector>

#include "export/frame/frame_messages.h"
#include "export/frame/logs.h"
#include "foundation/errors/error_text.h"
#include "foundation/errors/exceptions.h"
#include "platform/db/errors.h"
#include "platform/db/sqlite_handles.h"
#include "platform/db/transaction_scope.h"

namespace qmesprit {

bool mark_tool_transferred(long tool_number, const platform::ado::ConnectionPtr& connection) {
  // A null connection raises E_POINTER before any query runs.
  if (!connection) throw platform::_com_error(platform::E_POINTER);
  // The same two parameters, CamID then tool, serve both the select and the insert.
  const std::vector<platform::_variant_t> row_key{platform::_variant_t(esprit_cam_id),
                                                  platform::_variant_t(static_cast<long long>(tool_number))};
  const platform::ado::RecordsetPtr marks = platform::ado::Recordset::create();
  marks->Open(
      L"SELECT [ZURazuvo].[transferred] AS [cmt_transferred] FROM ZURazuvo "
      L"WHERE zurazuvo.camid = ? AND zurazuvo.toolnr = ?",
      connection, platform::ado::adOpenDynamic, platform::ado::adLockOptimistic, platform::ado::adCmdText, row_key);
  if (marks->IsEOF()) {
    marks->Close();
    connection->Execute(
        L"INSERT INTO ZURazuvo (camid, toolnr, transferred, userModel, usermodelname) "
        L"VALUES (?, ?, 1, 0, '') ",
        platform::ado::adCmdText | platform::ado::adExecuteNoRecords, row_key);
    return false;
  }
  // Only the current row, the first that matches, is changed. Its user-model columns are not
  // selected, so they stay as they are.
  marks->GetFields()->GetItem(L"cmt_transferred")->PutValue(platform::_variant_t(true));
  marks->Update();
  return true;
}

transfer_mark_batch::transfer_mark_batch(platform::ado::ConnectionPtr connection,
                                         std::chrono::steady_clock::duration commit_after)
    : connection_(std::move(connection)), commit_after_(commit_after) {}

// Nothing may leave a destructor, so each kind of failure is only logged, with the most specific
// text available.
transfer_mark_batch::~transfer_mark_batch() {
  try {
    commit();
  } catch (const platform::_com_error& failure) {
    if (auto line = app_log().line())
      line << "Warning: cannot write the transfer marks: "
           << utf8(ucl::errors::com_error_text(failure, std::wstring_view()));
  } catch (const ucl::errors::iwexception& failure) {
    if (auto line = app_log().line()) line << "Warning: " << utf8(failure.wwhat());
  } catch (...) {
    if (auto line = app_log().line()) line << "Warning: cannot write the transfer marks";
  }
}

void transfer_mark_batch::mark(long tool_number) {
  // The time is taken only when the batch goes from empty to waiting. For example, with
  // commit_after of 1 s, marks at 0 s and 0.6 s wait, and a mark at 1.1 s commits all three.
  if (waiting_.empty()) oldest_waiting_ = std::chrono::steady_clock::now();
  waiting_.push_back(tool_number);
  if (std::chrono::steady_clock::now() - oldest_waiting_ >= commit_after_) commit();
}

void transfer_mark_batch::commit() {
  if (waiting_.empty()) return;
  // The marks are taken before the write. After a failure they are gone, and neither a later
  // commit() nor the destructor writes them.
  const std::vector<long> batch = std::exchange(waiting_, {});
  try {
    platform::db::transaction_scope transaction(connection_->open_session());
    for (const long tool_number : batch) mark_tool_transferred(tool_number, connection_);
    // Without this call, leaving the scope writes none of the batch.
    transaction.commit();
  } catch (const platform::_com_error& failure) {
    // Only lock conflicts are translated; every other failure passes on unchanged.
    if (!platform::db::is_lock_conflict(failure)) throw;
    // The message gives the wait in force, for example 1 under a one-second lock_wait_scope.
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(platform::db::lock_wait()).count();
    throw ucl::errors::wexception(frame_text("err_marks_locked", {std::to_wstring(seconds)}));
  }
}

}  // namespace qmesprit
