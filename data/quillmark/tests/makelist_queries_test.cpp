// The tool-list import's queries and writes through DAO on the demo database, with the workgroup
// settings of the engine as the import sets them.
#include "data/quillmark/tests/quillmark_fixture.h"
#include "platform/db/dao.h"
#include "platform/db/transaction_scope.h"

namespace data::testing {
namespace {

using namespace platform;

class ToolListImportQueries : public demo_database {
 protected:
  // Opens the front-end through DAO as the import does. Before OpenDatabase, the engine is pointed
  // at the workgroup file and given the user admin with an empty password, the account
  // build_quillmark puts into system.mdw.
  dao::DatabasePtr open() const {
    dao::DBEngine engine;
    engine.PutSystemDB(files_.workgroup);
    engine.PutDefaultUser(L"admin");
    engine.PutDefaultPassword(L"");
    return engine.OpenDatabase(files_.front_end);
  }
};

TEST_F(ToolListImportQueries, StartUpAndWindowQueries) {
  auto db = open();
  EXPECT_FALSE(db->OpenRecordset(L"SELECT usersettings.* FROM usersettings ;", dao::dbOpenSnapshot)->IsEOF());
  auto machines = db->OpenRecordset(
      L"SELECT machines.nr, machines.name FROM machines WHERE (machines.DisableToolLists = 0) ORDER BY machines.name;",
      dao::dbOpenDynaset);
  EXPECT_EQ(machines->RecordCount(), 2);
  EXPECT_EQ(machines->GetValue(L"name"), _variant_t(L"DMU 50"));
  auto classes =
      db->OpenRecordset(L"SELECT matclasses.dmc FROM matclasses ORDER BY matclasses.dmc;", dao::dbOpenDynaset);
  EXPECT_EQ(classes->GetValue(L"dmc"), _variant_t(L"1.0503"));
  auto material =
      db->OpenRecordset(L"SELECT matclasses.* FROM matclasses WHERE (matclasses.dmc=\"1.7225\");", dao::dbOpenDynaset);
  EXPECT_EQ(material->GetValue(L"Quality"), _variant_t(L"hardened and tempered"));
  // TOP 1 with Revision descending reads the newest state change of list 2; this is how the lock
  // state of the list is read.
  auto lock = db->OpenRecordset(
      L"SELECT TOP 1 ChangeToState as State, Revision FROM RCToolLists WHERE (ToolListsNr = 2) "
      L"ORDER BY [Revision] DESC",
      dao::dbOpenDynaset);
  EXPECT_EQ(lock->GetValue(L"State").to_int(), 2);  // list 2 is locked
  EXPECT_EQ(lock->RecordCount(), 1);
  auto version = db->OpenRecordset(L"SELECT MainVersion, Version FROM Quillmark;", dao::dbOpenSnapshot);
  // The import's version test: MainVersion plus Version divided by ten must reach 5.8. The demo's
  // 5.12 gives 5 + 12/10 = 6.2.
  EXPECT_GE(version->GetValue(L"MainVersion").to_double() + version->GetValue(L"Version").to_double() / 10, 5.8);
  auto relation = db->OpenRecordset(
      L"SELECT machines.TRelation FROM machines WHERE (machines.DisableToolLists = 0) AND (machines.nr = 2);",
      dao::dbOpenDynaset);
  EXPECT_EQ(relation->GetValue(L"TRelation").to_int(), 0);
}

TEST_F(ToolListImportQueries, OverwritingAListInOneTransaction) {
  auto db = open();
  // Overwrites the list with Ident 1001 inside one transaction_scope. It deletes the list's old
  // rows, rewrites the header, then adds tools 1004 and 1001 at positions 1 and 2. With
  // fail_half_way it throws after the first added row, before commit, so the scope ends
  // uncommitted.
  auto write_list = [&](bool fail_half_way) {
    db::transaction_scope transaction(db->open_session());
    auto list = db->OpenRecordset(L"SELECT ToolLists.* FROM ToolLists WHERE (ToolLists.Ident=?);", dao::dbOpenDynaset,
                                  0, {_variant_t(L"1001")});
    list->Edit();
    auto old_rows = db->OpenRecordset(L"SELECT ToolList.* FROM ToolList where ToolList.TooLListNr = " +
                                          list->GetValue(L"nr").to_text() + L";",
                                      dao::dbOpenDynaset);
    while (!old_rows->IsEOF()) {
      old_rows->Delete();
      old_rows->MoveNext();
    }
    old_rows->Close();
    list->PutValue(L"MDate", _variant_t::of_date(45400.5));
    list->PutValue(L"Descript", _variant_t(L"Housing, operation 20"));
    list->PutValue(L"MSign", _variant_t(L"QMMakeList"));
    list->Update();
    auto rows = db->OpenRecordset(L"SELECT ToolList.* FROM ToolList ;", dao::dbOpenDynaset, dao::dbSeeChanges);
    short position = 1;
    for (const wchar_t* tool : {L"1004", L"1001"}) {
      auto known = db->OpenRecordset(L"SELECT Tools.* FROM Tools where Tools.Nr = " + std::wstring(tool) + L";",
                                     dao::dbOpenSnapshot);
      ASSERT_FALSE(known->IsEOF());
      // Checks that the tool is not already on list 1 with the same T. After the deletes above,
      // neither tool is.
      auto already = db->OpenRecordset(
          L"SELECT ToolList.* FROM ToolList where ToolList.TooLListNr = 1 and "
          L"ToolList!ToolNr = " +
              std::wstring(tool) + L" and ToolList!T = " + tool + L";",
          dao::dbOpenSnapshot);
      EXPECT_TRUE(already->IsEOF());
      rows->AddNew();
      // Number columns get text values here, and the engine converts them: the checks below read T
      // back as a long and Station as a short.
      rows->PutValue(L"ToolNr", _variant_t(tool));
      rows->PutValue(L"t", _variant_t(tool));
      rows->PutValue(L"pos", _variant_t(position++));
      rows->PutValue(L"D", _variant_t(L"3"));
      rows->PutValue(L"Station", _variant_t(L"4"));
      rows->PutValue(L"Orientation", _variant_t(L"1v"));
      rows->PutValue(L"ToolListNr", _variant_t(1));
      rows->Update();
      rows->Requery();
      if (fail_half_way) throw std::runtime_error("the import failed");
    }
    transaction.commit();
  };
  // The failed run must leave list 1 as it was. The test expects the uncommitted scope to undo the
  // deletes, the header edit and the first added row.
  EXPECT_THROW(write_list(true), std::runtime_error);
  auto unchanged =
      db->OpenRecordset(L"SELECT ToolNr FROM ToolList WHERE ToolListNr = 1 ORDER BY T", dao::dbOpenSnapshot);
  EXPECT_EQ(unchanged->RecordCount(), 3);  // the failed import lost nothing
  write_list(false);
  auto written = db->OpenRecordset(L"SELECT * FROM ToolList WHERE ToolListNr = 1 ORDER BY Pos", dao::dbOpenSnapshot);
  // Position 1 went to tool 1004, so it comes first when sorted by Pos.
  ASSERT_EQ(written->RecordCount(), 2);
  EXPECT_EQ(written->GetValue(L"T"), _variant_t::of_i4(1004));
  EXPECT_EQ(written->GetValue(L"Station"), _variant_t(static_cast<short>(4)));
  auto header = db->OpenRecordset(L"SELECT * FROM ToolLists WHERE Nr = 1", dao::dbOpenSnapshot);
  // The fraction .5 of the OLE date value 45400.5 is midday, which reads back as 12:00:00.
  EXPECT_EQ(header->GetValue(L"MDate").to_text(), L"2024-04-18 12:00:00");
}

}  // namespace
}  // namespace data::testing
