// The tool picker's queries and its two writes, as it runs them on the demo database.
#include "data/quillmark/tests/quillmark_fixture.h"

namespace data::testing {
namespace {

using namespace platform;

class PickerQueries : public demo_database {};

TEST_F(PickerQueries, SearchesForListsMachinesAndClasses) {
  auto c = connect();
  // Machines RIGHT JOIN keeps lists that have no machine, and the last states come through
  // qryToolListsLastStates. Through ADO and the Jet provider the wildcard is %, so '100%' matches
  // idents that start with 100.
  const auto lists =
      rows(c,
           L"SELECT  ToolLists.Nr, ToolLists.Ident, ToolLists.Descript, ToolLists.NCP, Machines.Name FROM "
           L"Machines RIGHT JOIN (ToolLists LEFT JOIN qryToolListsLastStates ON "
           L"qryToolListsLastStates.ToolListsNr=ToolLists.Nr) ON Machines.Nr=ToolLists.MachineNr WHERE "
           L"(ToolLists.Ident Like '100%') ORDER BY ToolLists.Ident",
           {L"Nr", L"Ident", L"Name"});
  ASSERT_EQ(lists.size(), 2u);
  EXPECT_EQ(lists[1][2], _variant_t(L"Index G200"));
  // Name Like '%' matches every name, so only DisableTools decides the result: two machines.
  const auto machines =
      rows(c,
           L"SELECT  Machines.Nr, Machines.Name, Machines.Rem FROM Machines WHERE (Machines.Name Like "
           L"'%' AND DisableTools = 0)",
           {L"Nr"});
  EXPECT_EQ(machines.size(), 2u);
  EXPECT_EQ(rows(c, L"SELECT Nr, Name, ClassGroup2Nr AS ParentId FROM Classes ORDER BY Name", {L"ParentId"}).size(),
            9u);
  EXPECT_EQ(rows(c, L"SELECT Nr, Name, ClassGroup1Nr AS ParentId FROM ClassGroups2", {L"ParentId"}).size(), 6u);
  EXPECT_EQ(rows(c, L"SELECT Nr, Name FROM ClassGroups1", {L"Name"}).size(), 3u);
  EXPECT_EQ(rows(c, L"SELECT Nr, Name, ClassGroup2Nr AS ParentId FROM Classes WHERE Nr = 3", {L"Name"})[0][0],
            _variant_t(L"Thread mill"));
  EXPECT_EQ(rows(c, L"SELECT Count (*) AS TotalRecords FROM Tools", {L"TotalRecords"})[0][0], _variant_t::of_i4(9));
  // A tool with no drawing gives one row holding null, while a tool that does not exist gives no
  // row at all; these two checks keep the cases apart.
  EXPECT_TRUE(rows(c, L"SELECT Tools.Drawing FROM Tools WHERE Tools.Nr = 1004", {L"Drawing"})[0][0].is_null());
  EXPECT_TRUE(rows(c, L"SELECT Tools.Drawing FROM Tools WHERE Tools.Nr = 77", {L"Drawing"}).empty());
  // Each record is opened the way the picker opens records for editing, in a dynamic, optimistic
  // set, and must exist.
  for (const wchar_t* check :
       {L"SELECT * FROM Machines WHERE Machines.Nr = 2", L"SELECT * FROM ToolLists WHERE ToolLists.Nr = 1",
        L"SELECT * FROM Tools WHERE Tools.Nr = 2003"}) {
    auto rs = ado::Recordset::create();
    rs->Open(check, c, ado::adOpenDynamic, ado::adLockOptimistic, ado::adCmdText);
    EXPECT_FALSE(rs->IsEOF());
  }
}

TEST_F(PickerQueries, ToolSearchWithRestrictionFilterAndSort) {
  auto c = connect();
  // The derived table lists each tool that has cutting data once, and the WHERE clause joins Tools
  // to it. The numeric filters compare through Like, as the picker writes them. Preferred tools on
  // machine 1 with cutting data and DMC of at least 8 leave 1002 and 1001, in the order of the
  // sort keys.
  const auto found =
      rows(c,
           L"SELECT Tools.Nr, Tools.DMC, Tools.CLength, Tools.CRadius, Tools.CArc, Tools.Descript, "
           L"Tools.Design, Tools.Drawing FROM Tools , (SELECT CutData.ToolNr FROM CutData GROUP BY "
           L"CutData.ToolNr) WHERE Tools.Nr = CutData.ToolNr AND Tools.DMC >= 8 AND Tools.Preferred Like -1 "
           L"AND Tools.MachineNr Like 1 ORDER BY Tools.DMC DESC , Tools.CLength DESC , Tools.CRadius DESC , "
           L"Tools.CArc DESC , Tools.Nr DESC , Tools.Descript DESC , Tools.Design DESC",
           {L"Nr"});
  ASSERT_EQ(found.size(), 2u);
  EXPECT_EQ(found[0][0], _variant_t::of_i4(1002));
  EXPECT_EQ(found[1][0], _variant_t::of_i4(1001));

  // The result list reads rows by position and finds a tool again.
  auto rs = ado::Recordset::create();
  rs->Open(
      L"SELECT Tools.Nr, Tools.DMC, Tools.CLength, Tools.CRadius, Tools.CArc, Tools.Descript, Tools.Design, "
      L"Tools.Drawing FROM Tools  ORDER BY Tools.Nr ASC",
      c, ado::adOpenStatic, ado::adLockOptimistic, ado::adCmdText);
  // A static set knows its row count. AbsolutePosition counts from 1, so position 5 is the fifth
  // tool by number, 2001.
  EXPECT_EQ(rs->RecordCount(), 9);
  rs->PutAbsolutePosition(5);
  EXPECT_EQ(rs->GetFields()->GetItem(L"Nr")->GetValue(), _variant_t::of_i4(2001));
  rs->MoveFirst();
  rs->Find(L"Nr = 2003", 0, ado::adSearchForward);
  // Find leaves the set on the match: 2003 sits at position 7, which is index 6. A failed Find
  // leaves the set at EOF, where AbsolutePosition is the negative adPosEOF, so the index falls
  // below 0.
  EXPECT_EQ(rs->AbsolutePosition() - 1, 6);
  rs->MoveFirst();
  rs->Find(L"Nr = 4711", 0, ado::adSearchForward);
  EXPECT_LT(rs->AbsolutePosition() - 1, 0);
}

TEST_F(PickerQueries, ActiveListAndMachineOfTheConnectingUser) {
  auto c = connect();
  // Sets both settings of the user Admin to 2 through updatable sets, with the user name bound to
  // the "?".
  for (const wchar_t* column : {L"ActiveMachineNr", L"ActiveToolListNr"}) {
    auto rs = ado::Recordset::create();
    rs->Open(L"SELECT UserSettings." + std::wstring(column) + L" FROM UserSettings WHERE UserSettings.UserID = ?", c,
             ado::adOpenDynamic, ado::adLockOptimistic, ado::adCmdText, {_variant_t(L"Admin")});
    ASSERT_FALSE(rs->IsEOF());
    rs->GetFields()->GetItem(column)->PutValue(_variant_t::of_i4(2));
    rs->Update();
  }
  // Jet compares text without regard to case, so 'admin' finds the row written for Admin.
  const auto row =
      rows(c, L"SELECT * FROM UserSettings WHERE UserID = 'admin'", {L"ActiveMachineNr", L"ActiveToolListNr"});
  EXPECT_EQ(row[0][0], _variant_t::of_i4(2));
  EXPECT_EQ(row[0][1], _variant_t::of_i4(2));
  auto nobody = ado::Recordset::create();
  // Bound as a parameter, the apostrophe in the name needs no quoting in the SQL text. No such
  // user exists, so the set is empty.
  nobody->Open(L"SELECT UserSettings.ActiveMachineNr FROM UserSettings WHERE UserSettings.UserID = ?", c,
               ado::adOpenDynamic, ado::adLockOptimistic, ado::adCmdText, {_variant_t(L"O'Brien")});
  EXPECT_TRUE(nobody->IsEOF());
}

}  // namespace
}  // namespace data::testing
