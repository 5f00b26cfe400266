// The export queries on the demo database: the tools, components and cutting data of each mode,
// the version gates, the optional and material columns, and the tool number bound and logged.
#include "export/frame/export_queries.h"

#include <gtest/gtest.h>

#include "export/frame/tests/demo_db_fixture.h"

namespace qmesprit {
namespace {

using platform::_variant_t;

// The member initializer runs after the base constructor has built the database. The connection it
// opens also fills the settings' version texts, which the query builders read. open runs the SQL
// on that connection with the settings' number bound.
class ExportQueriesTest : public testing::demo_db_test {
 protected:
  platform::ado::RecordsetPtr open(const std::wstring& sql) { return open_export_query(sql, settings_, connect_); }

  platform::ado::ConnectionPtr connect_ = connect();
};

TEST_F(ExportQueriesTest, EachModeSelectsItsToolsWithTheirComponentsAndCuttingData) {
  struct test_case {
    int mode;
    long number;
    std::vector<int> tools;
    std::vector<int> cutting_data;
    std::size_t components;
  };
  const test_case cases[] = {
      {mode_tool, 1002, {1002}, {3, 4, 5}, 2},
      {mode_tool_list, 2, {2001, 2002, 2003}, {7, 8, 9, 10}, 6},
      {mode_machine, 1, {1001, 1002, 1003, 1004}, {1, 2, 3, 4, 5, 6}, 8},
      {mode_machine, 99, {}, {}, 0},
  };
  for (const test_case& c : cases) {
    // Mode and number are folded into one trace value, so a failure shows which case it was.
    SCOPED_TRACE(c.mode * 1000 + c.number);
    settings_.mode = c.mode;
    settings_.number = c.number;
    EXPECT_EQ(numbers(*open(tool_query_sql(settings_)), L"ToolNr"), c.tools);
    EXPECT_EQ(numbers(*open(cutdata_query_sql(settings_)), L"CutDataNr"), c.cutting_data);
    // The flag orders each tool's two parts. With true, a tool's first row has Pos 2; with false,
    // Pos 1. Both orders have the same row count, and each pair starts at the same tool.
    const auto down = rows(*open(parts_query_sql(settings_, true)), {L"ToolNr", L"Pos"});
    const auto up = rows(*open(parts_query_sql(settings_, false)), {L"ToolNr", L"Pos"});
    ASSERT_EQ(down.size(), c.components);
    ASSERT_EQ(up.size(), c.components);
    for (std::size_t i = 0; i < c.components; i += 2) {  // every demo tool has two parts
      EXPECT_EQ(down[i][1].to_int(), 2);
      EXPECT_EQ(up[i][1].to_int(), 1);
      EXPECT_EQ(down[i][0], up[i][0]);
    }
  }
}

// The version texts are set directly, over the ones read on connecting. "4.10" still passes the
// 4.5 gate because 10 > 5. "5.8" misses the 5.9 gate, and empty text passes neither.
TEST_F(ExportQueriesTest, VersionGatesCompareMainAndMinorAsNumbers) {
  struct test_case {
    const wchar_t* version;  // of both front-end and back-end
    bool newer_columns;      // CoolentType; tool-list station and orientation (5.9 on)
    bool extras;             // T-Number; ZURazuvo columns and join (4.5 on)
  };
  const test_case cases[] = {
      {L"5.12", true, true}, {L"5.9", true, true},   {L"10.0", true, true},  {L"5.8", false, true},
      {L"4.5", false, true}, {L"4.10", false, true}, {L"4.4", false, false}, {L"", false, false},
  };
  settings_.mode = mode_tool_list;
  settings_.number = 2;
  for (const test_case& c : cases) {
    SCOPED_TRACE(platform::text::wide_to_utf8(c.version));
    settings_.frontend_version = settings_.backend_version = c.version;
    const std::wstring sql = tool_query_sql(settings_);
    EXPECT_EQ(sql.find(L"[Tools CoolentType]") != std::wstring::npos, c.newer_columns);
    EXPECT_EQ(sql.find(L"[ToolList Station]") != std::wstring::npos, c.newer_columns);
    EXPECT_EQ(sql.find(L"[Tools T_Number]") != std::wstring::npos, c.extras);
    EXPECT_EQ(sql.find(L"LEFT JOIN [ZURazuvo]") != std::wstring::npos, c.extras);
    EXPECT_EQ(sql.find(L"[ZURazuvo transferred]") != std::wstring::npos, c.extras);
    // Every variant runs on the database.
    EXPECT_EQ(numbers(*open(sql), L"ToolNr"), (std::vector<int>{2001, 2002, 2003}));
  }
}

TEST_F(ExportQueriesTest, ToolRecordCarriesTheOptionalColumnsOfANewDatabase) {
  settings_.mode = mode_tool;
  // Tool 1002 of the demo database, read as the tool query selects it. Each optional column
  // arrives with its own type: text, double, integer and boolean.
  settings_.number = 1002;
  const auto tool = rows(*open(tool_query_sql(settings_)),
                         {L"Tool Type", L"Cutting DMC", L"Naming Teeth", L"Tools T_Number", L"ZURazuvo transferred"});
  ASSERT_EQ(tool.size(), 1u);
  EXPECT_EQ(tool[0][0], _variant_t(L"Square end mills /ES2"));
  EXPECT_EQ(tool[0][1], _variant_t(12.0));
  EXPECT_EQ(tool[0][2].to_int(), 4);
  EXPECT_EQ(tool[0][3].to_int(), 5);
  EXPECT_EQ(tool[0][4], _variant_t(true));
}

TEST_F(ExportQueriesTest, MaterialColumnsAreBracketedColumnNames) {
  settings_.mode = mode_tool;
  settings_.number = 1001;
  // Only the first material column is set here. The second query column reads the DIN column, and
  // the third yields a value only in the second record.
  settings_.material_field1 = L"AISI";
  const std::wstring sql = cutdata_query_sql(settings_);
  EXPECT_NE(sql.find(L"Materials.[AISI] AS Mat1"), std::wstring::npos);
  EXPECT_NE(sql.find(L"Materials.[DIN] AS Mat2"), std::wstring::npos);
  const auto materials = rows(*open(sql), {L"Mat1", L"Mat2", L"Mat3"});
  ASSERT_EQ(materials.size(), 2u);
  EXPECT_EQ(materials[0][0], _variant_t(L"1045"));
  EXPECT_EQ(materials[0][1], _variant_t(L"C45"));
  EXPECT_EQ(materials[1][2], _variant_t(L"Z7CN18-09"));

  // A name that would close the bracket never reaches SQL text.
  settings_.material_field2 = L"DIN], [Nr";
  // The bad name is refused while the SQL text is built, with E_INVALIDARG, before any query runs.
  try {
    cutdata_query_sql(settings_);
    ADD_FAILURE() << "a bracket in a column name was accepted";
  } catch (const platform::_com_error& failure) {
    EXPECT_EQ(failure.Error(), platform::E_INVALIDARG);
  }
}

TEST_F(ExportQueriesTest, TheNumberIsBoundAndTheTextLogged) {
  settings_.mode = mode_machine;
  settings_.number = 424242;
  // For all three queries the machine number 424242 never appears in the text. It is bound to the
  // placeholder in the WHERE clause instead.
  for (const std::wstring& sql :
       {tool_query_sql(settings_), parts_query_sql(settings_, true), cutdata_query_sql(settings_)}) {
    EXPECT_EQ(sql.find(L"424242"), std::wstring::npos);
    EXPECT_NE(sql.find(L"WHERE (Machines.Nr = ?)"), std::wstring::npos);
  }
  // Opening the query logs the SELECT text, line breaks included.
  open(cutdata_query_sql(settings_));
  EXPECT_TRUE(logged_line_starting("[DEBUG] Select: SELECT   Tools.Nr AS ToolNr\n, CutData.Nr AS CutDataNr\n"));
}

}  // namespace
}  // namespace qmesprit
