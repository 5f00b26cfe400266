// The DAO face of the database layer: snapshots, dynasets and forward-only sets, texts converted
// to the column's type, rollbacks, and the engine settings that decide the login.
#include "platform/db/dao.h"

#include <gtest/gtest.h>

#include "platform/db/errors.h"
#include "platform/db/tests/test_database.h"

namespace platform::dao {
namespace {

// Runs the action and returns the DAO error number of the _com_error it throws, or 0 if it throws
// nothing. Other exception types pass through.
int error_number(const std::function<void()>& action) {
  try {
    action();
  } catch (const _com_error& e) {
    return db::dao_error_number(e);
  }
  return 0;
}

class DaoTest : public ::testing::Test {
 protected:
  // Members are initialised in declaration order, so folder_ exists before files_ is built inside
  // it. The engine gets the workgroup before the front-end is opened.
  DaoTest() : files_(db::testing::build_test_database(folder_.path())) {
    engine_.PutSystemDB(files_.workgroup);
    database_ = engine_.OpenDatabase(files_.front_end);
  }
  db::testing::temp_folder folder_;
  db::testing::test_files files_;
  DBEngine engine_;
  DatabasePtr database_;
};

TEST_F(DaoTest, SnapshotsReadAndQualifiedNamesResolve) {
  // AdjDMVal is selected twice and NonMetric comes from both Tools and Parts. Lookups ignore
  // letter case; a qualified name picks that table's column, and the bare AdjDMVal still resolves.
  auto rs = database_->OpenRecordset(
      L"SELECT Tools.NonMetric, Parts.*, ToolParts.AdjDMVal, ToolParts.AdjDMVal FROM Parts INNER JOIN (Tools INNER "
      L"JOIN ToolParts ON Tools.Nr = ToolParts.ToolNr) ON Parts.ID = ToolParts.PartID WHERE (((Tools.Nr)=1)) "
      L"Order BY ToolParts.Pos DESC ;",
      dbOpenSnapshot, dbReadOnly);
  EXPECT_FALSE(rs->Updatable());
  // Tool 1 has two parts, and DESC on Pos puts the one whose NonMetric is false first.
  ASSERT_EQ(rs->RecordCount(), 2);
  EXPECT_EQ(rs->GetValue(L"parts.nonmetric"), _variant_t(false));
  EXPECT_EQ(rs->GetValue(L"tools.nonmetric"), _variant_t(false));
  EXPECT_EQ(rs->GetValue(L"ADJdmval"), _variant_t(0.5));
  rs->MoveNext();
  EXPECT_EQ(rs->GetValue(L"Parts.NonMetric"), _variant_t(true));
  rs->MoveNext();
  EXPECT_TRUE(rs->IsEOF());
  // Past the last record, both reading a field and moving on fail with 3021; MoveFirst brings the
  // set back to a record.
  EXPECT_EQ(error_number([&] { rs->GetValue(L"DMMin"); }), 3021);
  EXPECT_EQ(error_number([&] { rs->MoveNext(); }), 3021);
  rs->MoveFirst();
  // An unknown name gives 3265, and Edit on the read-only snapshot gives 3027.
  EXPECT_EQ(error_number([&] { rs->GetValue(L"nonexistent"); }), 3265);
  EXPECT_EQ(error_number([&] { rs->Edit(); }), 3027);
  // A field reports the table it comes from and its DAO type, here Parts and dbDouble for DMMin.
  auto field = rs->GetFields()->GetItem(L"DMMin");
  EXPECT_EQ(field->SourceTable(), L"Parts");
  EXPECT_EQ(field->Type(), dbDouble);
}

TEST_F(DaoTest, DynasetsAddEditDeleteAndRequery) {
  auto rs = database_->OpenRecordset(L"SELECT Machines.* FROM Machines ORDER BY Nr", dbOpenDynaset, dbSeeChanges);
  // PutValue and Update both fail with 3020 while neither Edit nor AddNew is in progress.
  EXPECT_EQ(error_number([&] { rs->PutValue(L"Name", _variant_t(L"x")); }), 3020);  // no Edit yet
  EXPECT_EQ(error_number([&] { rs->Update(); }), 3020);
  rs->Edit();
  rs->PutValue(L"Name", _variant_t(L"DMU 50 eVo"));
  rs->Update();
  EXPECT_EQ(rs->GetValue(L"Name"), _variant_t(L"DMU 50 eVo"));
  rs->AddNew();
  rs->PutValue(L"Name", _variant_t(L"Mill 3"));
  EXPECT_EQ(rs->EditMode(), dbEditAdd);
  rs->Update();
  EXPECT_EQ(rs->GetValue(L"Nr").integer(), 1);  // DAO stays on the record it was on
  // Requery reruns the query, so the added row is counted, making three, and ORDER BY Nr puts it
  // last.
  rs->Requery();
  EXPECT_EQ(rs->RecordCount(), 3);
  rs->MoveLast();
  EXPECT_EQ(rs->GetValue(L"Name"), _variant_t(L"Mill 3"));
  // After Delete the current record is gone: reading it gives 3167 until the cursor moves. The
  // count then falls back to two, also for a fresh table-type set.
  rs->Delete();
  EXPECT_EQ(error_number([&] { rs->GetValue(L"Name"); }), 3167);
  rs->MoveFirst();
  EXPECT_EQ(rs->RecordCount(), 2);
  auto again = database_->OpenRecordset(L"Machines", dbOpenTable);
  EXPECT_EQ(again->RecordCount(), 2);
}

TEST_F(DaoTest, AssignedTextsAreConvertedToTheColumnType) {
  // Each text is converted to its column's type as it is assigned. A text that is not a number
  // fails at once with 3421, before Update, and Pos keeps its earlier value.
  auto rs = database_->OpenRecordset(L"SELECT ToolParts.* FROM ToolParts ;", dbOpenDynaset, dbSeeChanges);
  rs->AddNew();
  rs->PutValue(L"ToolNr", _variant_t(L"3"));
  rs->PutValue(L"PartID", _variant_t(L"11"));
  rs->PutValue(L"Pos", _variant_t(L"2.5"));  // rounds to the even 2
  rs->PutValue(L"AdjDMVal", _variant_t(L"0.75"));
  EXPECT_EQ(error_number([&] { rs->PutValue(L"Pos", _variant_t(L"second")); }), 3421);
  rs->Update();
  auto check = database_->OpenRecordset(L"SELECT * FROM ToolParts WHERE ToolNr = 3", dbOpenSnapshot);
  // Pos is stored as a two-byte integer, so the check compares it with a short.
  EXPECT_EQ(check->GetValue(L"Pos"), _variant_t(static_cast<short>(2)));
  EXPECT_EQ(check->GetValue(L"AdjDMVal"), _variant_t(0.75));
}

TEST_F(DaoTest, AFaultIsToldByItsNumber) {
  // 32768 is one above the largest two-byte integer, so assigning it to Pos fails as a value
  // mismatch. A missing column is told apart as item not found.
  auto rs = database_->OpenRecordset(L"SELECT ToolParts.* FROM ToolParts ;", dbOpenDynaset);
  rs->AddNew();
  const auto failure = [&](const std::function<void()>& action) {
    try {
      action();
    } catch (const _com_error& e) {
      return e;
    }
    return _com_error(S_OK);
  };
  const _com_error too_big = failure([&] { rs->PutValue(L"Pos", _variant_t(L"32768")); });
  EXPECT_TRUE(db::is_dao_fault(too_big, db::fault::value_mismatch));
  EXPECT_FALSE(db::is_dao_fault(too_big, db::fault::item_not_found));
  const _com_error no_column = failure([&] { rs->PutValue(L"Nowhere", _variant_t(L"1")); });
  EXPECT_TRUE(db::is_dao_fault(no_column, db::fault::item_not_found));
  EXPECT_FALSE(db::is_dao_fault(no_column, db::fault::value_mismatch));
}

// Within one transaction every part of tool 1 is deleted and one new part is inserted. Rollback
// restores the two original rows, with PartID 10 first by Pos. A commit attempted afterwards fails
// with 3251.
TEST_F(DaoTest, RollbackUndoesSeveralRowsAtOnce) {
  database_->BeginTrans();
  // The "?" is bound to the value in the list, here tool 1.
  auto rs = database_->OpenRecordset(L"SELECT * FROM ToolParts WHERE ToolNr = ?", dbOpenDynaset, 0, {_variant_t(1)});
  while (!rs->IsEOF()) {
    rs->Delete();
    rs->MoveNext();
  }
  database_->Execute(L"INSERT INTO ToolParts (ToolNr, PartID, Pos) VALUES (?, ?, ?)", dbFailOnError,
                     std::vector<_variant_t>{_variant_t(1), _variant_t(99), _variant_t(1)});
  // RecordsAffected reports the last Execute, which inserted one row.
  EXPECT_EQ(database_->RecordsAffected(), 1);
  database_->Rollback();
  auto check = database_->OpenRecordset(L"SELECT PartID FROM ToolParts WHERE ToolNr = 1 ORDER BY Pos", dbOpenSnapshot);
  EXPECT_EQ(check->RecordCount(), 2);
  EXPECT_EQ(check->GetValue(L"PartID").integer(), 10);
  EXPECT_EQ(error_number([&] { database_->CommitTrans(); }), 3251);
}

// The default user and password set on the engine decide the login of OpenDatabase. A wrong
// password gives 3029, the right one opens the database, and a missing file gives 3024.
TEST_F(DaoTest, EngineSettingsDecideTheLogin) {
  DBEngine engine;
  engine.PutSystemDB(files_.workgroup);
  engine.PutDefaultUser(L"anna");
  engine.PutDefaultPassword(L"wrong");
  EXPECT_EQ(error_number([&] { engine.OpenDatabase(files_.front_end); }), 3029);
  engine.PutDefaultPassword(L"S3cret'x");
  EXPECT_NE(engine.OpenDatabase(files_.front_end), nullptr);
  EXPECT_EQ(error_number([&] { engine.OpenDatabase(folder_.path() / "none.mde"); }), 3024);
  DBEngine without_workgroup;  // the default workgroup: system.mdw beside the database
  EXPECT_NE(without_workgroup.OpenDatabase(files_.front_end), nullptr);
}

// A forward-only set cannot move back, which gives 3251. Three MoveNext calls carry it past the
// last of the three tools, and RecordCount then reads 0.
TEST_F(DaoTest, ForwardOnlySets) {
  auto rs = database_->OpenRecordset(L"SELECT Nr FROM Tools ORDER BY Nr", dbOpenForwardOnly);
  EXPECT_EQ(rs->GetValue(L"Nr").integer(), 1);
  EXPECT_EQ(error_number([&] { rs->MovePrevious(); }), 3251);
  rs->MoveNext();
  rs->MoveNext();
  rs->MoveNext();
  EXPECT_TRUE(rs->IsEOF());
  EXPECT_EQ(rs->RecordCount(), 0);
}

}  // namespace
}  // namespace platform::dao
