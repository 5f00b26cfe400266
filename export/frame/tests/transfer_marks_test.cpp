// The transfer marks of exported tools: inserted or set, other CAM systems left alone, and the
// batches that commit them without keeping other users waiting.
#include "export/frame/transfer_marks.h"

#include <gtest/gtest.h>

#include "export/frame/db_connection.h"
#include "export/frame/tests/demo_db_fixture.h"
#include "platform/db/sqlite_handles.h"

namespace qmesprit {
namespace {

using platform::_variant_t;

// Reads ZURazuvo back through the test's own connection, the same one the marks are written on.
class TransferMarksTest : public testing::demo_db_test {
 protected:
  // transferred, UserModel, UserModelName of every row of (4, tool), in the table's order.
  std::vector<std::vector<_variant_t>> marks(long tool) {
    const auto records =
        open_recordset(L"SELECT Transferred, UserModel, UserModelName FROM ZURazuvo WHERE CamID = 4 AND ToolNr = ?",
                       connection_, {_variant_t(static_cast<long long>(tool))});
    return rows(*records, {L"Transferred", L"UserModel", L"UserModelName"});
  }

  platform::ado::ConnectionPtr connection_ = connect();
};

// Tool 1001 has no CamID 4 row yet, so the call inserts one and returns false. That row is marked,
// has no user model and an empty model name.
TEST_F(TransferMarksTest, FirstExportInsertsAMarkWithoutUserModel) {
  EXPECT_FALSE(mark_tool_transferred(1001, connection_));
  const auto rows_of_1001 = marks(1001);
  ASSERT_EQ(rows_of_1001.size(), 1u);
  EXPECT_TRUE(rows_of_1001[0][0].to_bool());
  EXPECT_FALSE(rows_of_1001[0][1].to_bool());
  EXPECT_EQ(rows_of_1001[0][2].to_text(), L"");

  // Now the row exists, so the call updates it in place instead of adding a second row.
  EXPECT_TRUE(mark_tool_transferred(1001, connection_));  // the second export updates it
  EXPECT_EQ(marks(1001).size(), 1u);
}

// The mark is set through the existing row, so UserModel -1 and 'mill.stl' stay as they were.
TEST_F(TransferMarksTest, AnExistingMarkIsSetAndKeepsItsUserModel) {
  connection_->Execute(
      L"UPDATE ZURazuvo SET Transferred = 0, UserModel = -1, UserModelName = 'mill.stl' "
      L"WHERE CamID = 4 AND ToolNr = 1002");
  EXPECT_TRUE(mark_tool_transferred(1002, connection_));
  const auto rows_of_1002 = marks(1002);
  ASSERT_EQ(rows_of_1002.size(), 1u);
  EXPECT_TRUE(rows_of_1002[0][0].to_bool());
  EXPECT_TRUE(rows_of_1002[0][1].to_bool());
  EXPECT_EQ(rows_of_1002[0][2].to_text(), L"mill.stl");
}

TEST_F(TransferMarksTest, OfTwoRowsOnlyTheFirstIsUpdated) {
  // Clears the mark on every 1002 row, whatever its CamID, so only what the call sets shows up
  // afterwards.
  connection_->Execute(L"UPDATE ZURazuvo SET Transferred = 0 WHERE ToolNr = 1002");
  connection_->Execute(
      L"INSERT INTO ZURazuvo (CamID, ToolNr, Transferred, UserModel, UserModelName) "
      L"VALUES (4, 1002, 0, 0, 'second')");
  // Both rows match (4, 1002); only the first one in table order is set, and the inserted 'second'
  // row stays unmarked.
  EXPECT_TRUE(mark_tool_transferred(1002, connection_));
  const auto rows_of_1002 = marks(1002);
  ASSERT_EQ(rows_of_1002.size(), 2u);
  EXPECT_TRUE(rows_of_1002[0][0].to_bool());
  EXPECT_FALSE(rows_of_1002[1][0].to_bool());
}

// A CamID 3 row does not count as this system's mark. The call inserts a new CamID 4 row (hence
// false) and leaves the CamID 3 row's Transferred at 0.
TEST_F(TransferMarksTest, OtherCamSystemsAreLeftAlone) {
  connection_->Execute(
      L"INSERT INTO ZURazuvo (CamID, ToolNr, Transferred, UserModel, UserModelName) "
      L"VALUES (3, 2001, 0, 0, '')");
  EXPECT_FALSE(mark_tool_transferred(2001, connection_));
  const auto other = open_recordset(L"SELECT Transferred FROM ZURazuvo WHERE CamID = 3 AND ToolNr = 2001", connection_);
  EXPECT_FALSE(other->GetFields()->GetItem(L"Transferred")->GetValue().to_bool());
}

TEST_F(TransferMarksTest, EveryMarkIsStoredAsMinusOne) {
  connection_->Execute(L"UPDATE ZURazuvo SET Transferred = 0 WHERE ToolNr = 1002");
  // Covers both an insert and an update for 2001, since it appears twice in the list. The query
  // lists 2001 once, so the second call updated rather than inserted.
  for (long tool : {1001L, 1002L, 2001L, 2001L, 2002L}) mark_tool_transferred(tool, connection_);
  const auto found =
      open_recordset(L"SELECT ToolNr FROM ZURazuvo WHERE CamID = 4 AND Transferred = -1 ORDER BY ToolNr", connection_);
  EXPECT_EQ(numbers(*found, L"ToolNr"), (std::vector<int>{1001, 1002, 2001, 2002}));
}

// other_ is a second connection that stands for another user.
class TransferMarkBatchTest : public TransferMarksTest {
 protected:
  // Whether another user sees the tool marked: only what is committed.
  bool marked_for_others(long tool) {
    // Asks through other_, which sees only rows that have been committed.
    return !rows(*open_recordset(L"SELECT ToolNr FROM ZURazuvo WHERE CamID = 4 AND ToolNr = ?", other_,
                                 {_variant_t(static_cast<long long>(tool))}),
                 {L"ToolNr"})
                .empty();
  }
  // Commits a CamID 3 row so that it does not clash with this system's marks.
  void write_as_other_user(long tool) {
    other_->BeginTrans();
    other_->Execute(L"INSERT INTO ZURazuvo (CamID, ToolNr, Transferred, UserModel) VALUES (3, ?, -1, 0)", 1,
                    std::vector<_variant_t>{_variant_t(static_cast<long long>(tool))});
    other_->CommitTrans();
  }

  const platform::ado::ConnectionPtr other_ = connect();
};

TEST_F(TransferMarkBatchTest, ABatchIsCommittedWhenDueAndAtItsEnd) {
  {
    // With a zero wait, the time since the oldest mark is always at least commit_after, so every
    // mark commits at once.
    transfer_mark_batch every_mark(connection_, std::chrono::seconds(0));
    every_mark.mark(2001);
    EXPECT_TRUE(marked_for_others(2001));
  }
  {
    transfer_mark_batch long_batch(connection_, std::chrono::hours(1));
    long_batch.mark(2002);
    // The second mark of 2002 waits in the same batch, and commit() writes both.
    long_batch.mark(2002);
    EXPECT_FALSE(marked_for_others(2002));
    long_batch.commit();
    EXPECT_TRUE(marked_for_others(2002));
    // After commit() the batch is empty, so 2003 starts a new wait of one hour.
    long_batch.mark(2003);
    EXPECT_FALSE(marked_for_others(2003));
  }
  EXPECT_TRUE(marked_for_others(2003));  // the end of the batch commits
  // 2002 was written twice in one transaction; the second write updated the first write's row.
  EXPECT_EQ(marks(2002).size(), 1u);
}

// Between its writes a batch holds no lock: another user's export writes meanwhile, while this
// one's shape generator runs, for instance.
TEST_F(TransferMarkBatchTest, AWaitingBatchKeepsNoOneWaiting) {
  transfer_mark_batch batch(connection_, std::chrono::hours(1));
  // The mark only waits in memory, so other_ can begin and commit its own write straight away.
  batch.mark(2001);
  write_as_other_user(2001);
  batch.mark(2002);
  batch.commit();
  EXPECT_TRUE(marked_for_others(2001));
  EXPECT_TRUE(marked_for_others(2002));
}

TEST_F(TransferMarkBatchTest, ADatabaseLockedTooLongFailsTheBatchWithAClearMessage) {
  // The message names the wait in force; one second instead of the programs' five.
  const platform::db::lock_wait_scope short_wait(std::chrono::seconds(1));
  // The batch writes on a new connection of its own.
  transfer_mark_batch batch(connect(), std::chrono::hours(1));
  batch.mark(2001);
  batch.mark(2002);
  other_->BeginTrans();  // another user holds the write lock for longer than anyone waits
  try {
    batch.commit();
    // Reaching this line means commit() did not throw.
    ADD_FAILURE() << "the batch was written";
  } catch (const ucl::errors::wexception& failure) {
    EXPECT_EQ(std::wstring(failure.wwhat()),
              L"The transfer marks could not be written: another user kept the database locked for more than 1 "
              L"seconds.");
  }
  // Releasing the lock shows that the failed batch committed nothing. commit() had already taken
  // the waiting marks, so the batch's destructor finds nothing left to write.
  other_->RollbackTrans();
  EXPECT_FALSE(marked_for_others(2001));
  EXPECT_FALSE(marked_for_others(2002));
}

}  // namespace
}  // namespace qmesprit
