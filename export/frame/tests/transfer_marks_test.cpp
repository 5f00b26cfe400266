#include "export/frame/transfer_marks.h"

#include <gtest/gtest.h>

#include "export/frame/db_connection.h"
#include "export/frame/tests/demo_db_fixture.h"

namespace qmesprit {
namespace {

using platform::_variant_t;

class TransferMarksTest : public testing::DemoDbTest {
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

TEST_F(TransferMarksTest, FirstExportInsertsAMarkWithoutUserModel) {
  EXPECT_FALSE(mark_tool_transferred(1001, connection_));
  const auto rows_of_1001 = marks(1001);
  ASSERT_EQ(rows_of_1001.size(), 1u);
  EXPECT_TRUE(rows_of_1001[0][0].to_bool());
  EXPECT_FALSE(rows_of_1001[0][1].to_bool());
  EXPECT_EQ(rows_of_1001[0][2].to_text(), L"");

  EXPECT_TRUE(mark_tool_transferred(1001, connection_));  // the second export updates it
  EXPECT_EQ(marks(1001).size(), 1u);
}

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
  connection_->Execute(L"UPDATE ZURazuvo SET Transferred = 0 WHERE ToolNr = 1002");
  connection_->Execute(
      L"INSERT INTO ZURazuvo (CamID, ToolNr, Transferred, UserModel, UserModelName) "
      L"VALUES (4, 1002, 0, 0, 'second')");
  EXPECT_TRUE(mark_tool_transferred(1002, connection_));
  const auto rows_of_1002 = marks(1002);
  ASSERT_EQ(rows_of_1002.size(), 2u);
  EXPECT_TRUE(rows_of_1002[0][0].to_bool());
  EXPECT_FALSE(rows_of_1002[1][0].to_bool());
}

TEST_F(TransferMarksTest, OtherCamSystemsAreLeftAlone) {
  connection_->Execute(
      L"INSERT INTO ZURazuvo (CamID, ToolNr, Transferred, UserModel, UserModelName) "
      L"VALUES (3, 2001, 0, 0, '')");
  EXPECT_FALSE(mark_tool_transferred(2001, connection_));
  const auto other = open_recordset(L"SELECT Transferred FROM ZURazuvo WHERE CamID = 3 AND ToolNr = 2001", connection_);
  EXPECT_FALSE(other->GetFields()->GetItem(L"Transferred")->GetValue().to_bool());
}

TEST_F(TransferMarksTest, ABatchIsCommittedWhenDueAndAtItsEnd) {
  const platform::ado::ConnectionPtr other = connect();  // sees what is committed only
  const auto marked_for_other = [&](long tool) {
    return !rows(*open_recordset(L"SELECT ToolNr FROM ZURazuvo WHERE CamID = 4 AND ToolNr = ?", other,
                                 {_variant_t(static_cast<long long>(tool))}),
                 {L"ToolNr"})
                .empty();
  };
  {
    transfer_mark_batch every_mark(connection_, std::chrono::seconds(0));
    EXPECT_FALSE(every_mark.mark(2001));
    EXPECT_TRUE(marked_for_other(2001));
  }
  {
    transfer_mark_batch long_batch(connection_, std::chrono::hours(1));
    EXPECT_FALSE(long_batch.mark(2002));
    EXPECT_TRUE(long_batch.mark(2002));
    EXPECT_FALSE(marked_for_other(2002));
    long_batch.commit();
    EXPECT_TRUE(marked_for_other(2002));
    long_batch.mark(2003);
    EXPECT_FALSE(marked_for_other(2003));
  }
  EXPECT_TRUE(marked_for_other(2003));  // the end of the batch commits
  EXPECT_EQ(marks(2002).size(), 1u);
}

}  // namespace
}  // namespace qmesprit
