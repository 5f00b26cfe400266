// The export program's queries as the export run builds them (all optional fragments in, since the
// demo's versions are 5.12), run on the demo database, and the transfer mark as the run writes it.
#include "data/quillmark/tests/quillmark_fixture.h"
#include "export/frame/app_settings.h"
#include "export/frame/export_queries.h"
#include "export/frame/transfer_marks.h"

namespace qmesprit {
namespace {

using namespace platform;
using data::testing::demo_database;

// The settings of a run of the mode against the demo's database versions.
app_settings run_of(int mode) {
  // Only the mode and the two versions are set; every other field keeps app_settings' defaults.
  app_settings settings;
  settings.mode = mode;
  settings.backend_version = settings.frontend_version = L"5.12";
  return settings;
}

// These wrappers let each test name only the mode; parts_query also takes the sort direction of
// the components.
std::wstring tool_query(int mode) { return tool_query_sql(run_of(mode)); }
std::wstring parts_query(int mode, bool descending) { return parts_query_sql(run_of(mode), descending); }
std::wstring cutdata_query(int mode) { return cutdata_query_sql(run_of(mode)); }
// The tool, tool-list or machine number for the query's "?".
std::vector<_variant_t> bound(long number) { return {_variant_t(static_cast<long long>(number))}; }

// The demo_database fixture supplies connect() and rows(), and rows gives the named columns of
// each row as variants, in the order named.
class ExportQueries : public demo_database {};

TEST_F(ExportQueries, ToolQueryOfEachModeCarriesNamingAndCuttingParts) {
  auto connection = connect();
  // The "?" takes a tool number in mode 1, a tool-list number in mode 2 and a machine number in
  // mode 3.
  const auto tool = rows(connection, tool_query(1),
                         {L"ToolNr", L"Tool Type", L"Cutting DMC", L"Naming Teeth", L"Machine_T_Name",
                          L"Tools T_Number", L"ZURazuvo transferred", L"Machine TRelation", L"Cutting Standard"},
                         bound(1002));
  ASSERT_EQ(tool.size(), 1u);
  // Expected values carry the column types: of_i4 for 4-byte integers, and short for "Naming
  // Teeth" below.
  EXPECT_EQ(tool[0][0], _variant_t::of_i4(1002));
  EXPECT_EQ(tool[0][1], _variant_t(L"Square end mills /ES2"));
  EXPECT_EQ(tool[0][2], _variant_t(12.0));
  EXPECT_EQ(tool[0][3], _variant_t(static_cast<short>(4)));
  EXPECT_EQ(tool[0][4], _variant_t(L"DMU 50"));
  EXPECT_EQ(tool[0][5], _variant_t::of_i4(5));
  EXPECT_EQ(tool[0][6], _variant_t(true));
  EXPECT_EQ(tool[0][7], _variant_t(true));
  // Only the integer value of "Cutting Standard" is compared, whatever its variant type.
  EXPECT_EQ(tool[0][8].to_int(), 0);

  const auto list = rows(connection, tool_query(2),
                         {L"ToolNr", L"ToolList T", L"ToolList Station", L"ToolList Orientation", L"Machine_TL_Name",
                          L"ZURazuvo transferred"},
                         bound(2));
  ASSERT_EQ(list.size(), 3u);
  EXPECT_EQ(list[0][0], _variant_t::of_i4(2001));
  EXPECT_EQ(list[2][3], _variant_t(L"RA"));
  EXPECT_EQ(list[1][4], _variant_t(L"Index G200"));
  // For this tool "transferred" is null rather than false, while tool 1002 above shows true.
  EXPECT_TRUE(list[0][5].is_null());

  const auto machine = rows(connection, tool_query(3), {L"ToolNr"}, bound(1));
  EXPECT_EQ(machine.size(), 4u);
}

TEST_F(ExportQueries, ComponentQueriesInBothOrders) {
  auto connection = connect();
  // In every mode both orders return the same number of rows: the descending query starts at
  // position 2 and the ascending one at position 1.
  for (int mode : {1, 2, 3}) {
    const int number = mode == 1 ? 2001 : mode == 2 ? 2 : 2;
    const auto down =
        rows(connection, parts_query(mode, true), {L"ToolNr", L"Pos", L"MaskNr", L"MatchM1"}, bound(number));
    const auto up = rows(connection, parts_query(mode, false), {L"ToolNr", L"Pos"}, bound(number));
    ASSERT_FALSE(down.empty()) << mode;
    ASSERT_EQ(down.size(), up.size());
    EXPECT_EQ(down[0][1], _variant_t(static_cast<short>(2)));
    EXPECT_EQ(up[0][1], _variant_t(static_cast<short>(1)));
    EXPECT_EQ(down[1][2], _variant_t(static_cast<short>(15)));  // the holder below the insert
    EXPECT_EQ(down[1][3], _variant_t::of_i4(65622));
  }
}

TEST_F(ExportQueries, CuttingDataQueryWithTheMaterialColumns) {
  auto connection = connect();
  const auto data = rows(connection, cutdata_query(1),
                         {L"ToolNr", L"CutDataNr", L"mc_Description", L"Mat1", L"Mat2", L"Mat3", L"cl_Name",
                          L"msk_Code", L"cd_fz", L"cd_Metric", L"DMC"},
                         bound(1002));
  // Tool 1002 has three cutting-data rows, while the tool list and machine numbers below give six
  // each.
  ASSERT_EQ(data.size(), 3u);
  EXPECT_EQ(data[0][1], _variant_t::of_i4(3));
  EXPECT_EQ(data[0][3], _variant_t(L"1.0503"));
  EXPECT_EQ(data[1][4], _variant_t(L"42CrMo4"));
  EXPECT_EQ(data[0][6], _variant_t(L"End mill"));
  EXPECT_EQ(data[0][7], _variant_t(L"EML"));
  EXPECT_EQ(data[0][8], _variant_t(0.06));
  EXPECT_EQ(data[0][9], _variant_t(false));
  // In the first row, "DMC" holds the same text as "Mat1".
  EXPECT_EQ(data[0][10], _variant_t(L"1.0503"));
  EXPECT_EQ(rows(connection, cutdata_query(2), {L"ToolNr"}, bound(1)).size(), 6u);
  EXPECT_EQ(rows(connection, cutdata_query(3), {L"ToolNr"}, bound(2)).size(), 6u);
}

TEST_F(ExportQueries, TransferMarkInsertsThenUpdates) {
  auto connection = connect();
  // The first call returns false and the second, after the row exists, returns true, so the return
  // value tells an insert from an update.
  auto mark = [&] { return mark_tool_transferred(17, connection); };
  EXPECT_FALSE(mark());
  // Clearing the flag and setting a user model name shows that the update sets transferred again
  // and leaves the other column alone.
  connection->Execute(L"UPDATE ZURazuvo SET transferred = 0, usermodelname = 'kept' WHERE toolnr = 17");
  EXPECT_TRUE(mark());
  const auto row = rows(connection, L"SELECT * FROM ZURazuvo WHERE ToolNr = 17", {L"Transferred", L"UserModelName"});
  ASSERT_EQ(row.size(), 1u);
  EXPECT_EQ(row[0][0], _variant_t(true));
  EXPECT_EQ(row[0][1], _variant_t(L"kept"));
}

}  // namespace
}  // namespace qmesprit
