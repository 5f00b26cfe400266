// Jet SQL translated into SQLite's: each Jet construct, join groups without needless parentheses,
// updatable selects, table sources and identifiers, whatever the process locale.
#include "platform/db/jet_sql.h"

#include <gtest/gtest.h>

#include <clocale>
#include <string>

#include "platform/com/com_error.h"

namespace platform::db {
namespace {

TEST(JetSql, TranslatesEachJetConstruct) {
  struct test_case {
    const wchar_t* jet;
    const char* sqlite;
  };
  const test_case cases[] = {
      // bracketed names
      {L"SELECT [Tools].[T-Number] AS [Tools T_Number] FROM [Tools]",
       R"(SELECT "Tools"."T-Number" AS "Tools T_Number" FROM "Tools")"},
      {L"SELECT [a\"b] FROM t", R"(SELECT "a""b" FROM t)"},
      // DISTINCTROW and the closing semicolon
      {L"SELECT DISTINCTROW [Machines].* FROM Machines WHERE [Machines].Nr = 1;",
       R"(SELECT "Machines".* FROM Machines WHERE "Machines".Nr = 1)"},
      // TOP n
      {L"SELECT TOP 1 ChangeToState as State, Revision FROM RCToolLists WHERE (ToolListsNr = 2) ORDER BY [Revision] DESC",
       R"(SELECT ChangeToState as State, Revision FROM RCToolLists WHERE (ToolListsNr = 2) ORDER BY "Revision" DESC LIMIT 1)"},
      {L"SELECT * FROM (SELECT TOP 2 Nr FROM Tools ORDER BY Nr) AS t",
       R"(SELECT * FROM (SELECT Nr FROM Tools ORDER BY Nr LIMIT 2) AS t)"},
      // True and False
      {L"WHERE (((Parts.Namegiving)=True) AND (x = false))", "WHERE (((Parts.Namegiving)=-1) AND (x = 0))"},
      {L"SELECT t.True FROM t", "SELECT t.True FROM t"},
      // ! as member access, & as concatenation
      {L"WHERE ToolList!ToolNr = 5 and ToolList!T = 7", "WHERE ToolList.ToolNr = 5 and ToolList.T = 7"},
      {L"SELECT Name & ' ' & Rem FROM Machines", "SELECT Name || ' ' || Rem FROM Machines"},
      // double-quoted texts
      {L"WHERE (ToolLists.Ident=\"10'01\");", "WHERE (ToolLists.Ident='10''01')"},
      {L"WHERE a = 'it''s'", "WHERE a = 'it''s'"},
      // an unnamed derived table takes the name of the table it reads
      {L"SELECT Tools.Nr FROM Tools , (SELECT CutData.ToolNr FROM CutData GROUP BY CutData.ToolNr) WHERE Tools.Nr = CutData.ToolNr",
       R"(SELECT Tools.Nr FROM Tools , (SELECT CutData.ToolNr FROM CutData GROUP BY CutData.ToolNr) AS "CutData" WHERE Tools.Nr = CutData.ToolNr)"},
      {L"LEFT JOIN (SELECT MAX([Pos]) AS [Pos] FROM [ToolParts])AS [tp] ON 1",
       R"(LEFT JOIN (SELECT MAX("Pos") AS "Pos" FROM "ToolParts")AS "tp" ON 1)"},
      // what SQLite reads like Jet passes unchanged
      {L"FROM A LEFT JOIN B ON A.x = B.x RIGHT JOIN C ON C.y <> B.y WHERE n = ? AND s Like 'a%'",
       "FROM A LEFT JOIN B ON A.x = B.x RIGHT JOIN C ON C.y <> B.y WHERE n = ? AND s Like 'a%'"},
  };
  for (const auto& c : cases) EXPECT_EQ(translate_jet_sql(c.jet), c.sqlite) << std::string(c.sqlite);
}

// SQLite reads a parenthesised join as a subquery, which costs twice as much to prepare; the
// parentheses go wherever the result cannot change, and stay everywhere else.
TEST(JetSql, JoinGroupsLoseTheirParenthesesWhereTheResultStaysTheSame) {
  struct test_case {
    const wchar_t* jet;
    const char* sqlite;
  };
  const test_case cases[] = {
      // a group that stands first: joins read from left to right
      {L"SELECT * FROM (Tools INNER JOIN ToolParts ON Tools.Nr = ToolParts.ToolNr) INNER JOIN Parts ON "
       L"Parts.ID = ToolParts.PartID WHERE x = 1",
       "SELECT * FROM Tools INNER JOIN ToolParts ON Tools.Nr = ToolParts.ToolNr INNER JOIN Parts ON "
       "Parts.ID = ToolParts.PartID WHERE x = 1"},
      {L"FROM ((A LEFT JOIN B ON A.x = B.x) RIGHT JOIN C ON C.y <> B.y) WHERE n = ?",
       "FROM A LEFT JOIN B ON A.x = B.x RIGHT JOIN C ON C.y <> B.y WHERE n = ?"},
      {L"FROM((A LEFT JOIN B ON 1)LEFT JOIN C ON 2)WHERE n", "FROM A LEFT JOIN B ON 1 LEFT JOIN C ON 2 WHERE n"},
      // inner joins inside an inner join: their conditions join, each in parentheses
      {L"SELECT Tools.*, Parts.DMMin FROM Parts INNER JOIN (Tools INNER JOIN ToolParts ON Tools.Nr = "
       L"ToolParts.ToolNr) ON Parts.ID = ToolParts.PartID WHERE (((Tools.Nr)=?));",
       "SELECT Tools.*, Parts.DMMin FROM Parts INNER JOIN Tools INNER JOIN ToolParts ON (Tools.Nr = "
       "ToolParts.ToolNr) AND (Parts.ID = ToolParts.PartID) WHERE (((Tools.Nr)=?))"},
      {L"FROM A INNER JOIN (B INNER JOIN C ON B.x = C.x OR B.y = C.y) ON A.z = B.z OR A.w = 1 ORDER BY 1",
       "FROM A INNER JOIN B INNER JOIN C ON (B.x = C.x OR B.y = C.y) AND (A.z = B.z OR A.w = 1) ORDER BY 1"},
      {L"FROM A INNER JOIN (B INNER JOIN (C INNER JOIN D ON c = d) ON b = c) ON a = b",
       "FROM A INNER JOIN B INNER JOIN C INNER JOIN D ON (c = d) AND ((b = c) AND (a = b))"},
      // an outer join on either side keeps the group
      {L"FROM A LEFT JOIN (B INNER JOIN C ON b = c) ON a = b", "FROM A LEFT JOIN (B INNER JOIN C ON b = c) ON a = b"},
      {L"FROM A INNER JOIN (B LEFT JOIN C ON b = c) ON a = b", "FROM A INNER JOIN (B LEFT JOIN C ON b = c) ON a = b"},
      // parentheses that hold no joins
      {L"SELECT * FROM (SELECT Nr FROM t) AS s WHERE (a = 1) AND (b OR c)",
       "SELECT * FROM (SELECT Nr FROM t) AS s WHERE (a = 1) AND (b OR c)"},
      {L"FROM A INNER JOIN (SELECT x FROM B INNER JOIN C ON b = c) AS s ON a = s.x",
       "FROM A INNER JOIN (SELECT x FROM B INNER JOIN C ON b = c) AS s ON a = s.x"},
  };
  for (const auto& c : cases) EXPECT_EQ(translate_jet_sql(c.jet), c.sqlite) << std::string(c.sqlite);
}

TEST(JetSql, TheProcessLocaleChangesNothing) {
  // A Qt program takes its locale from LANG; a blank beyond ASCII is a blank in German, not in C.
  const std::wstring sql = L"SELECT\u3000TOP 1 Gr\u00F6\u00DFe FROM [T\u00E4ble]";
  const std::string in_c = translate_jet_sql(sql);
  const std::string saved = std::setlocale(LC_ALL, nullptr);
  if (std::setlocale(LC_ALL, "de_DE.UTF-8") == nullptr)
    GTEST_SKIP() << "no de_DE.UTF-8 locale (scripts/setup.sh makes it)";
  const std::string in_german = translate_jet_sql(sql);
  std::setlocale(LC_ALL, saved.c_str());
  EXPECT_EQ(in_german, in_c);
}

TEST(JetSql, UpdatableSelectCarriesTheBaseTablesRowid) {
  EXPECT_EQ(
      translate_updatable_select(
          L"SELECT [ZURazuvo].[transferred] AS [cmt_transferred] FROM ZURazuvo WHERE zurazuvo.camid = 4"),
      R"(SELECT "ZURazuvo"."transferred" AS "cmt_transferred", "ZURazuvo".rowid AS "__qm_rowid" FROM ZURazuvo WHERE zurazuvo.camid = 4)");
  EXPECT_EQ(translate_updatable_select(L"SELECT m.Name FROM (Machines AS m LEFT JOIN x ON 1)"),
            R"(SELECT m.Name, "m".rowid AS "__qm_rowid" FROM Machines AS m LEFT JOIN x ON 1)");
  EXPECT_EQ(translate_updatable_select(L"SELECT ToolList.* FROM [ToolList] ;"),
            R"(SELECT ToolList.*, "ToolList".rowid AS "__qm_rowid" FROM "ToolList")");
  for (const wchar_t* read_only : {L"SELECT DISTINCT [ToolLists].* FROM ToolLists", L"SELECT Count (*) FROM Tools",
                                   L"SELECT ToolNr FROM CutData GROUP BY ToolNr", L"SELECT * FROM (SELECT Nr FROM t)",
                                   L"SELECT a FROM t UNION SELECT a FROM u", L"UPDATE t SET a = 1"})
    EXPECT_FALSE(translate_updatable_select(read_only)) << std::wstring(read_only).size();
}

TEST(JetSql, TableSourcesAndIdentifiersFromSettings) {
  EXPECT_TRUE(is_select_statement(L"  (SELECT 1)"));
  EXPECT_FALSE(is_select_statement(L"ToolList"));
  EXPECT_EQ(table_source_sql(L"[Tool List]"), L"SELECT * FROM [Tool List]");
  EXPECT_EQ(bracket_identifier(L"StNr"), L"[StNr]");
  EXPECT_EQ(bracket_identifier(L"Werkstoff Nr"), L"[Werkstoff Nr]");
  for (const wchar_t* bad : {L"", L" StNr", L"a]; DROP TABLE Tools; --", L"Materials.DIN", L"a!b", L"a`b", L"tab\there",
                             L"0123456789012345678901234567890123456789012345678901234567890123X"}) {
    try {
      bracket_identifier(bad);
      FAIL() << "accepted a bad name";
    } catch (const _com_error& e) {
      EXPECT_EQ(e.Error(), E_INVALIDARG);
    }
  }
}

}  // namespace
}  // namespace platform::db
