// A declared Yes/No column holds Yes (-1) or No (0), whatever a writer puts in it: Jet stores any
// other number as -1, so a query for "= -1" (or True) finds every mark. The guards belong to the
// connections that write: the files hold none, and a connection that only reads makes none.
#include <gtest/gtest.h>

#include "platform/db/ado.h"
#include "platform/db/dao.h"
#include "platform/db/database_file.h"
#include "platform/db/session.h"
#include "platform/db/sqlite_calls.h"
#include "platform/db/tests/test_database.h"

namespace platform::ado {
namespace {

class YesNoTest : public ::testing::Test {
 protected:
  YesNoTest() { connection_->Open(db::testing::connection_string(files_), L"", L"", 0); }

  // Transferred and UserModel of the tool's mark as stored, not as the Yes/No type reads them.
  std::pair<long long, long long> stored(long tool) {
    RecordsetPtr records = Recordset::create();
    records->Open(L"SELECT Transferred + 0 AS t, UserModel + 0 AS u FROM ZURazuvo WHERE ToolNr = ?", connection_,
                  adOpenForwardOnly, adLockReadOnly, adCmdText, {_variant_t(static_cast<long long>(tool))});
    if (records->IsEOF()) return {99, 99};
    return {records->GetFields()->GetItem(L"t")->GetValue().integer(),
            records->GetFields()->GetItem(L"u")->GetValue().integer()};
  }
  long execute(const wchar_t* sql, std::vector<_variant_t> values = {}) {
    return connection_->Execute(sql, adCmdText, values);
  }
  // The triggers that the connection's SQLite connection sees in a schema ("temp", "main", "link1").
  long triggers(const char* schema) const {
    sqlite3* db = connection_->open_session()->handle();
    const auto count = db::prepare_sql(
        db::face::ado, db, std::string("SELECT count(*) FROM \"") + schema + "\".sqlite_schema WHERE type = 'trigger'");
    return sqlite3_step(count.get()) == SQLITE_ROW ? sqlite3_column_int(count.get(), 0) : -1;
  }

  db::testing::temp_folder folder_;
  db::testing::test_files files_ = db::testing::build_test_database(folder_.path());
  ConnectionPtr connection_ = Connection::create();
};

TEST_F(YesNoTest, EveryTrueValueIsStoredAsMinusOne) {
  struct test_case {
    const wchar_t* sql;
    std::vector<_variant_t> values;
    long tool;
    std::pair<long long, long long> expected;
  };
  const test_case cases[] = {
      {L"INSERT INTO ZURazuvo (CamID, ToolNr, Transferred, UserModel) VALUES (4, 1, 1, 0)", {}, 1, {-1, 0}},
      {L"INSERT INTO ZURazuvo (CamID, ToolNr, Transferred, UserModel) VALUES (4, 2, ?, ?)",
       {_variant_t(1), _variant_t(0.0)},
       2,
       {-1, 0}},
      {L"INSERT INTO ZURazuvo (CamID, ToolNr, Transferred, UserModel) VALUES (4, 3, 2.5, True)", {}, 3, {-1, -1}},
      {L"INSERT INTO ZURazuvo (CamID, ToolNr, Transferred, UserModel) VALUES (4, 4, '-1', False)", {}, 4, {-1, 0}},
      {L"INSERT INTO ZURazuvo (CamID, ToolNr, Transferred, UserModel) VALUES (4, 5, ?, 0)",
       {_variant_t(true)},
       5,
       {-1, 0}},
      {L"UPDATE ZURazuvo SET Transferred = 1 WHERE ToolNr = 4", {}, 4, {-1, 0}},
      {L"UPDATE ZURazuvo SET UserModel = ?, Transferred = 0 WHERE ToolNr = 1", {_variant_t(7)}, 1, {0, -1}},
      {L"UPDATE ZURazuvo SET CamID = 3 WHERE ToolNr = 2", {}, 2, {-1, 0}},
  };
  for (const test_case& c : cases) {
    SCOPED_TRACE(std::string(c.sql, c.sql + std::wcslen(c.sql)));
    EXPECT_EQ(execute(c.sql, c.values), 1);
    EXPECT_EQ(stored(c.tool), c.expected);
  }
  // Through the other face and through an updatable record set alike.
  dao::DBEngine engine;
  engine.PutSystemDB(files_.workgroup);
  engine.OpenDatabase(files_.front_end)->Execute(L"UPDATE ZURazuvo SET UserModel = 5 WHERE ToolNr = 5");
  EXPECT_EQ(stored(5), std::make_pair(-1LL, -1LL));
  RecordsetPtr marks = Recordset::create();
  marks->Open(L"SELECT Transferred FROM ZURazuvo WHERE ToolNr = 1", connection_, adOpenDynamic, adLockOptimistic);
  marks->GetFields()->GetItem(L"Transferred")->PutValue(_variant_t(true));
  marks->Update();
  EXPECT_EQ(stored(1), std::make_pair(-1LL, -1LL));
}

TEST_F(YesNoTest, AValueThatIsNoNumberIsRefusedAndNothingIsWritten) {
  EXPECT_THROW(execute(L"INSERT INTO ZURazuvo (CamID, ToolNr, Transferred, UserModel) VALUES (4, 6, 'yes', 0)"),
               _com_error);
  EXPECT_EQ(stored(6), std::make_pair(99LL, 99LL));
  execute(L"INSERT INTO ZURazuvo (CamID, ToolNr, Transferred, UserModel) VALUES (4, 6, 0, 0)");
  EXPECT_THROW(execute(L"UPDATE ZURazuvo SET UserModel = ? WHERE ToolNr = 6", {_variant_t(L"on")}), _com_error);
  EXPECT_EQ(stored(6), std::make_pair(0LL, 0LL));
}

TEST_F(YesNoTest, OnlyAConnectionThatWritesMakesGuards) {
  RecordsetPtr tools = Recordset::create();
  tools->Open(L"SELECT Nr, NonMetric FROM Tools ORDER BY Nr", connection_);
  EXPECT_FALSE(tools->IsEOF());
  for (const char* schema : {"temp", "main", "link1"}) EXPECT_EQ(triggers(schema), 0) << schema;
  execute(L"UPDATE Tools SET NonMetric = 1 WHERE Nr = 1");
  EXPECT_EQ(triggers("temp"), 6);  // insert and update of Tools, Parts and ZURazuvo
  EXPECT_EQ(triggers("link1"), 0);
  tools->MoveNext();  // a record set open while the guards were made reads on
  EXPECT_FALSE(tools->IsEOF());
}

// The transaction of the first write is taken back: the guards stay, and the same statement,
// now reused, meets them again.
TEST_F(YesNoTest, GuardsOutliveATransactionThatIsTakenBack) {
  const wchar_t* insert = L"INSERT INTO ZURazuvo (CamID, ToolNr, Transferred, UserModel) VALUES (4, ?, ?, 0)";
  connection_->BeginTrans();
  execute(insert, {_variant_t(7), _variant_t(1)});
  connection_->RollbackTrans();
  execute(insert, {_variant_t(7), _variant_t(1)});
  EXPECT_EQ(stored(7), std::make_pair(-1LL, 0LL));
}

// A front-end table with the name of a back-end one hides it from plain names; a guard changes only
// the table its name reaches (the statements of a guard name their table without a schema).
TEST_F(YesNoTest, AGuardChangesOnlyTheTableItsNameReaches) {
  db::run_script(files_.front_end, "CREATE TABLE ZURazuvo (ToolNr LONG, Transferred LONG);");
  connection_->Close();
  connection_->Open(db::testing::connection_string(files_), L"", L"", 0);
  execute(L"INSERT INTO ZURazuvo (ToolNr, Transferred) VALUES (9, 5)");
  execute(L"INSERT INTO link1.ZURazuvo (CamID, ToolNr, Transferred, UserModel) VALUES (4, 9, 1, 0)");
  RecordsetPtr front_end = Recordset::create();
  front_end->Open(L"SELECT Transferred FROM ZURazuvo WHERE ToolNr = 9", connection_);
  EXPECT_EQ(front_end->GetFields()->GetItem(L"Transferred")->GetValue().integer(), 5);
}

TEST_F(YesNoTest, AScriptThatChangesATableKeepsItsGuardUpToDate) {
  execute(L"UPDATE ZURazuvo SET Transferred = 1");  // guards made before the table changes
  db::run_script(files_.back_end, "ALTER TABLE ZURazuvo ADD COLUMN Locked YESNO NOT NULL DEFAULT 0;");
  execute(L"INSERT INTO ZURazuvo (CamID, ToolNr, Transferred, UserModel, Locked) VALUES (4, 8, 1, 1, 1)");
  RecordsetPtr records = Recordset::create();
  records->Open(L"SELECT Transferred + UserModel + Locked AS sum FROM ZURazuvo WHERE ToolNr = 8", connection_);
  EXPECT_EQ(records->GetFields()->GetItem(L"sum")->GetValue().integer(), -3);
}

}  // namespace
}  // namespace platform::ado
