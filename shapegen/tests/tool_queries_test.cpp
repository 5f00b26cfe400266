// The shape generator's queries, run through DAO on the demo database as it runs them.
#include "data/quillmark/tests/quillmark_fixture.h"
#include "platform/db/dao.h"
#include "platform/db/errors.h"
#include "shapegen/program/tool_queries.h"

namespace shapegen {
namespace {

using namespace platform;
using data::testing::demo_database;

// A number for the query's "?", bound as the program binds it.
std::vector<_variant_t> bound(int number) { return {_variant_t::of_i4(number)}; }

class ShapeGeneratorQueries : public demo_database {
 protected:
  // Each call opens the demo front end anew through the DAO engine.
  dao::DatabasePtr open() const { return dao::DBEngine().OpenDatabase(files_.front_end); }
};

// Follows the program's chain: the tool row's MachineNR feeds the machine query, and each row of
// list 1 feeds the named-tool query, which leaves out tools it does not return.
TEST_F(ShapeGeneratorQueries, ToolMachineAndToolList) {
  auto db = open();
  auto tool = db->OpenRecordset(shapegen::tool_query, dao::dbOpenSnapshot, 0, bound(1001));
  ASSERT_FALSE(tool->IsEOF());
  EXPECT_EQ(tool->GetValue(L"nr").to_int(), 1001);
  auto machine =
      db->OpenRecordset(shapegen::machine_query, dao::dbOpenSnapshot, 0, bound(tool->GetValue(L"MachineNR").to_int()));
  EXPECT_EQ(machine->GetValue(L"Name"), _variant_t(L"DMU 50"));

  auto list = db->OpenRecordset(shapegen::tool_list_query, dao::dbOpenDynaset, 0, bound(1));
  EXPECT_EQ(list->GetValue(L"MachineNR").to_int(), 1);
  auto entries = db->OpenRecordset(shapegen::tool_list_rows_query, dao::dbOpenSnapshot, 0, bound(1));
  std::vector<int> tools;
  for (entries->MoveFirst(); !entries->IsEOF(); entries->MoveNext()) {
    auto named = db->OpenRecordset(shapegen::named_tool_query, dao::dbOpenSnapshot, 0,
                                   bound(entries->GetValue(L"ToolNr").to_int()));
    // Adding zero times T reads the T column, so the test fails if the rows query lacks it,
    // without changing the tool number.
    if (!named->IsEOF()) tools.push_back(named->GetValue(L"nr").to_int() + 0 * entries->GetValue(L"T").to_int());
  }
  EXPECT_EQ(tools, (std::vector<int>{1002, 1003, 1001}));  // in the order of T: 5, 7, 12
}

TEST_F(ShapeGeneratorQueries, AnEmptyMachineNumberIsASyntaxError) {
  auto db = open();
  try {
    // The machine query's text with nothing after the equals sign, as it reads when the number is
    // empty; DAO rejects it with error 3075.
    db->OpenRecordset(L"SELECT DISTINCTROW [Machines].* FROM Machines WHERE [Machines].Nr = ;", dao::dbOpenSnapshot);
    FAIL();
  } catch (const _com_error& e) {
    EXPECT_EQ(db::dao_error_number(e), 3075);
  }
}

TEST_F(ShapeGeneratorQueries, ActiveListAndToolOfTheUserSettings) {
  auto db = open();
  // The two queries don't follow one row: the list query gives the added row's 2, the tool query
  // gives 1001 although the added row's tool is NULL.
  db->Execute(L"INSERT INTO UserSettings (UserID, ActiveToolListNr, ActiveToolNr) VALUES ('anna', 2, NULL)");
  auto lists = db->OpenRecordset(shapegen::active_list_query, dao::dbOpenSnapshot, dao::dbSeeChanges);
  EXPECT_EQ(lists->GetValue(L"ActiveToolListNr").to_int(), 2);
  auto tools = db->OpenRecordset(shapegen::active_tool_query, dao::dbOpenSnapshot, dao::dbSeeChanges);
  EXPECT_EQ(tools->GetValue(L"ActiveToolNr").to_int(), 1001);
}

TEST_F(ShapeGeneratorQueries, PartsOfAToolWithTheirUnits) {
  auto db = open();
  db->Execute(L"UPDATE Tools SET NonMetric = True WHERE Nr = 1001");
  // With only the tool marked non-metric, the table-qualified names tell the tool's flag from the
  // part's.
  auto parts = db->OpenRecordset(shapegen::parts_query, dao::dbOpenSnapshot, dao::dbReadOnly, bound(1001));
  // Tool 1001 has two parts; the checks below read the first.
  ASSERT_EQ(parts->RecordCount(), 2);
  EXPECT_EQ(parts->GetValue(L"tools.nonmetric"), _variant_t(true));
  EXPECT_EQ(parts->GetValue(L"parts.nonmetric"), _variant_t(false));
  EXPECT_EQ(parts->GetValue(L"Masknr"), _variant_t(static_cast<short>(1)));
  EXPECT_EQ(parts->GetValue(L"ADJZVAL"), _variant_t(36.0));
  // Each column the program reads must be present; a failure prints the name's length, not the
  // name.
  for (const wchar_t* column :
       {L"MatchM1",   L"MATCHSIZE1", L"Spinarc",   L"Spindir", L"zinfluence", L"Length",   L"Clength",
        L"uselength", L"znose",      L"ZCONFLICT", L"ZMAX",    L"Zmin",       L"Z1MAX",    L"Z1min",
        L"Z1",        L"X1max",      L"X1min",     L"x1",      L"DMC",        L"DMNOSE",   L"DMCONFLICT",
        L"NECKDIA",   L"ADJdmval",   L"DMCHANGE",  L"CArC",    L"CFREEARC",   L"CMAINARC", L"CRADIUS",
        L"CWIDTH",    L"Teeth",      L"ISONORM",   L"KEYWORD", L"standard",   L"clutch"})
    EXPECT_NO_THROW(parts->GetValue(column)) << std::wstring(column).size();
}

}  // namespace
}  // namespace shapegen
