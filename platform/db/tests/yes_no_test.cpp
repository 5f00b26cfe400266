// A declared Yes/No column holds Yes (-1) or No (0), whatever a writer puts in it: Jet stores any
// other number as -1, so a query for "= -1" (or True) finds every mark.
#include <gtest/gtest.h>

#include "platform/db/ado.h"
#include "platform/db/dao.h"
#include "platform/db/database_file.h"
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

  db::testing::temp_folder folder_;
  db::testing::test_files files_ = db::testing::build_test_database(folder_.path());
  ConnectionPtr connection_ = Connection::create();
};

TEST_F(YesNoTest, EveryTrueValueIsStoredAsMinusOne) {
  struct Case {
    const wchar_t* sql;
    std::vector<_variant_t> values;
    long tool;
    std::pair<long long, long long> expected;
  };
  const Case cases[] = {
      {L"INSERT INTO ZURazuvo (CamID, ToolNr, Transferred, UserModel) VALUES (4, 1, 1, 0)", {}, 1, {-1, 0}},
      {L"INSERT INTO ZURazuvo (CamID, ToolNr, Transferred, UserModel) VALUES (4, 2, ?, ?)",
       {_variant_t(1), _variant_t(0.0)}, 2, {-1, 0}},
      {L"INSERT INTO ZURazuvo (CamID, ToolNr, Transferred, UserModel) VALUES (4, 3, 2.5, True)", {}, 3, {-1, -1}},
      {L"INSERT INTO ZURazuvo (CamID, ToolNr, Transferred, UserModel) VALUES (4, 4, '-1', False)", {}, 4, {-1, 0}},
      {L"INSERT INTO ZURazuvo (CamID, ToolNr, Transferred, UserModel) VALUES (4, 5, ?, 0)", {_variant_t(true)}, 5,
       {-1, 0}},
      {L"UPDATE ZURazuvo SET Transferred = 1 WHERE ToolNr = 4", {}, 4, {-1, 0}},
      {L"UPDATE ZURazuvo SET UserModel = ?, Transferred = 0 WHERE ToolNr = 1", {_variant_t(7)}, 1, {0, -1}},
      {L"UPDATE ZURazuvo SET CamID = 3 WHERE ToolNr = 2", {}, 2, {-1, 0}},
  };
  for (const Case& c : cases) {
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

TEST_F(YesNoTest, AScriptThatChangesATableKeepsItsGuardUpToDate) {
  db::run_script(files_.back_end, "ALTER TABLE ZURazuvo ADD COLUMN Locked YESNO NOT NULL DEFAULT 0;");
  execute(L"INSERT INTO ZURazuvo (CamID, ToolNr, Transferred, UserModel, Locked) VALUES (4, 8, 1, 1, 1)");
  RecordsetPtr records = Recordset::create();
  records->Open(L"SELECT Transferred + UserModel + Locked AS sum FROM ZURazuvo WHERE ToolNr = 8", connection_);
  EXPECT_EQ(records->GetFields()->GetItem(L"sum")->GetValue().integer(), -3);
}

}  // namespace
}  // namespace platform::ado
