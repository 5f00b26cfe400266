// The export program's queries, written as the export run builds them from its fragments (all
// optional fragments in, since the demo's versions are 5.12), run on the demo database, and the
// transfer mark written as the export run writes it.
#include "data/quillmark/tests/quillmark_fixture.h"

namespace qm::data::testing {
namespace {

using namespace platform;

// Every column the tool query selects, in the export's order. tool_query puts ", " and a line
// break before each item except the first, which gets two spaces instead. The p_cutting, p_naming,
// tp_cutting and tp_naming columns come from the part joins in joins, so they are null for a tool
// without a cutting or name-giving part.
const wchar_t* const tool_select_list[] = {
    L"[Tools].Nr AS [ToolNr]", L"[Tools].[UserID] AS [Tool UserID]", L"[Tools].[ClassNr] AS [Tool Class]",
    L"[Classes].[Comment] AS [Tool Type]", L"[Classes].[Name] AS [Tool Name]",
    L"[Tools].[Descript] AS [Tool Description]", L"[Tools].[Design] AS [Tool Design]",
    L"[Tools].[Sort] AS [Tool Sort]", L"[Tools].[C1] AS [T_C1]", L"[Tools].[C2] AS [T_C2]", L"[Tools].[C3] AS [T_C3]",
    L"[Tools].[C4] AS [T_C4]", L"[Tools].[C5] AS [T_C5]", L"[Tools].[C6] AS [T_C6]", L"[Tools].[C7] AS [T_C7]",
    L"[Tools].[C8] AS [T_C8]", L"[Tools].[C9] AS [T_C9]", L"[Tools].[C10] AS [T_C10]", L"[Tools].[C14] AS [Tool_C14]",
    L"[Tools].[C15] AS [Tool_C15]", L"[Tools].[CArc]", L"[Tools].[CMainArc]", L"[Tools].[Coolent] AS [T_Coolent]",
    L"[Tools].[Length]", L"[Tools].[NonMetric] AS [T_NonMetric]", L"[Tools].[Orientation]",
    L"[Tools].[Sense] AS [T_Sense]", L"[Tools].[Teeth] AS [T_Teeth]", L"[Tools].[Z1] AS [T_Z1]",
    L"ABS([p_cutting].[Standard]) AS [Cutting Standard]", L"ABS([p_naming].[Standard]) AS [Naming Standard]",
    L"[p_cutting].[Nr] AS [Cutting Nr]", L"[p_cutting].[Descript] AS [Cutting Description]",
    L"[p_cutting].[Design] AS [Cutting Design]", L"[p_cutting].[Sort] AS [Cutting Sort]",
    L"[p_cutting].[CArc] AS [Cutting CArc]", L"[p_cutting].[CLength] AS [Cutting CLength]",
    L"[p_cutting].[CFreeArc] AS [Cutting CFreeArc]", L"[p_cutting].[CMainArc] AS [Cutting CMainArc]",
    L"[p_cutting].[CRadius] AS [Cutting CRadius]", L"[p_cutting].[CWidth] AS [Cutting CWidth]",
    L"[p_cutting].[DMC] AS [Cutting DMC]", L"[p_cutting].[DMConflict] AS [Cutting DMConflict]",
    L"[p_cutting].[DMMax] AS [Cutting DMMax]", L"[p_cutting].[DMMin] AS [Cutting DMMin]",
    L"[p_cutting].[DMNose] AS [Cutting DMNose]", L"[p_cutting].[MaskNr] AS [Cutting MaskNr]",
    L"[p_cutting].[NeckDia] AS [Cutting NeckDia]", L"[p_cutting].[Sense] AS [Cutting Sense]",
    L"[p_cutting].[UNr] AS [Cutting UNr]", L"[p_cutting].[XInfluence] AS [Cutting XInfluence]",
    L"[p_cutting].[ZMin] AS [Cutting ZMin]", L"[p_cutting].[ZNose] AS [Cutting ZNose]",
    L"[p_naming].[Nr] AS [Naming Nr]", L"[p_naming].[Descript] AS [Naming Description]",
    L"[p_naming].[Design] AS [Naming Design]", L"[p_naming].[Sort] AS [Naming Sort]",
    L"[p_naming].[CArc] AS [Naming CArc]", L"[p_naming].[CFreeArc] AS [Naming CFreeArc]",
    L"[p_naming].[CLength] AS [Naming CLength]", L"[p_naming].[CMainArc] AS [Naming CMainArc]",
    L"[p_naming].[CRadius] AS [Naming CRadius]", L"[p_naming].[CWidth] AS [Naming CWidth]",
    L"[p_naming].[DMC] AS [Naming DMC]", L"[p_naming].[DMConflict] AS [Naming DMConflict]",
    L"[p_naming].[DMMin] AS [Naming DMMin]", L"[p_naming].[DMNose] AS [Naming DMNose]",
    L"[p_naming].[MaskNr] AS [Naming MaskNr]", L"[p_naming].[NeckDia] AS [Naming NeckDia]",
    L"[p_naming].[Sense] AS [Naming Sense]", L"[p_naming].[Teeth] AS [Naming Teeth]",
    L"[p_naming].[UNr] AS [Naming UNr]", L"[p_naming].[XInfluence] AS [Naming XInfluence]",
    L"[p_naming].[ZInfluence] AS [Naming ZInfluence]", L"[p_naming].[ZMin] AS [Naming ZMin]",
    L"[p_naming].[ZNose] AS [Naming ZNose]", L"[tp_cutting].[AdjDMVal] AS [Cutting AdjDMVal]",
    L"[tp_naming].[AdjDMVal] AS [Naming AdjDMVal]", L"[tp_naming].[AdjZVal] AS [Naming AdjZVal]",
    L"[tp_naming].[SumArcInfluence] AS [Naming SumArcInfluence]", L"[Machines_Tool].[Name] AS [Machine_T_Name]",
    L"[Machines_Tool].[TRelation] AS [Machine TRelation]"};

// Joins that every mode shares, appended after the mode's own FROM head. Each line that ends a
// join closes one parenthesis of that head, six in all (Machines_Tool, Classes, tp_naming,
// p_naming, tp_cutting, p_cutting), because Jet wants each further join nested. The two subqueries
// take the ToolParts rows of name-giving and of cutting parts with MAX(Pos). They also group by
// PartID and the adjustment columns, so each distinct part and adjustment set of a tool gives its
// own row.
const wchar_t* const joins[] = {
    L" LEFT JOIN [Machines] AS [Machines_Tool] ON [Machines_Tool].[Nr] = [Tools].[MachineNr]) ",
    L" LEFT JOIN [Classes] ON [Tools].[ClassNr] = [Classes].[Nr])",
    L" LEFT JOIN (",
    L"    SELECT MAX([ToolParts].[Pos]) AS [Pos], [ToolParts].[ToolNr], [ToolParts].[PartID]",
    L"    , ToolParts.AdjZVal, ToolParts.AdjDMVal, ToolParts.SumArcInfluence",
    L"    FROM [ToolParts] INNER JOIN [Parts] ON [Parts].[ID] = [ToolParts].[PartID]",
    L"    WHERE [Parts].[NameGiving] <> 0",
    L"    GROUP BY [ToolParts].[ToolNr], [ToolParts].[PartID], ToolParts.AdjZVal, ToolParts.AdjDMVal, ToolParts.SumArcInfluence",
    L"  )AS [tp_naming] ON  [tp_naming].ToolNr = Tools.Nr)",
    L"  LEFT JOIN [Parts] AS [p_naming] ON [p_naming].[ID] = [tp_naming].[PartID])",
    L" LEFT JOIN (",
    L"    SELECT MAX([ToolParts].[Pos]) AS [Pos], [ToolParts].[ToolNr], [ToolParts].[PartID]",
    L"    , ToolParts.AdjZVal, ToolParts.AdjDMVal    FROM [ToolParts] INNER JOIN [Parts] ON [Parts].[ID] = [ToolParts].[PartID]",
    L"    WHERE [Parts].[Cutter] <> 0",
    L"    GROUP BY [ToolParts].[ToolNr], [ToolParts].[PartID], ToolParts.AdjZVal, ToolParts.AdjDMVal",
    L"  )AS [tp_cutting] ON  [tp_cutting].ToolNr = Tools.Nr)",
    L"  LEFT JOIN [Parts] AS [p_cutting] ON [p_cutting].[ID] = [tp_cutting].[PartID])"};

// Filters on the number the mode is keyed by: a tool for mode 1, a tool list for mode 2, a machine
// for any other mode. For example, where_line(2, 2) gives "WHERE (ToolLists.Nr = 2)" and a line
// break.
std::wstring where_line(int mode, int number) {
  const wchar_t* column = mode == 1 ? L"Tools.Nr" : mode == 2 ? L"ToolLists.Nr" : L"Machines.Nr";
  return L"WHERE (" + std::wstring(column) + L" = " + std::to_wstring(number) + L")\n";
}

// The FROM head of each mode opens exactly as many parentheses as the joins after it close. Mode 1
// opens six for the six shared joins. Mode 2 opens nine, because its own Machines_ToolList,
// ToolList and Tools joins close three. Mode 3 opens seven for its Machines join. Any change to
// joins means recounting all three heads.
std::wstring tool_query(int mode, int number) {
  std::wstring sql = L"SELECT ";
  bool first = true;
  for (const auto* item : tool_select_list) {
    sql += (first ? L"  " : L", ") + std::wstring(item) + L"\n";
    first = false;
  }
  sql += L", [Tools].[T-Number] AS [Tools T_Number]\n, [Tools].[CoolentType] AS [Tools CoolentType]\n";
  sql += L", [ZURazuvo].[transferred] AS [ZURazuvo transferred]\n, [ZURazuvo].[UserModel] AS [UserModel]\n"
         L", [ZURazuvo].[UserModelName] AS [UserModelName]\n";
  if (mode == 1) sql += L"FROM (((((([Tools]\n";
  if (mode == 2)
    sql += L", [ToolLists].[MaterialNr], [ToolLists].[MachineNr]\n, [ToolList].[T] AS [ToolList T]\n"
           L", [ToolList].[D] AS [ToolList D]\n, [ToolList].[Revolver] AS [ToolList Revolver]\n"
           L", [Machines_ToolList].[Name] AS [Machine_TL_Name]\n, [ToolList].[Station] AS [ToolList Station]\n"
           L", [ToolList].[Orientation] AS [ToolList Orientation]\n"
           L"FROM ((((((((([ToolLists]\n"
           L" LEFT JOIN [Machines] AS [Machines_ToolList] ON [Machines_ToolList].[Nr] = [ToolLists].[MachineNr]) \n"
           L" INNER JOIN ToolList ON ToolLists.Nr = ToolList.ToolListNr)\n"
           L" INNER JOIN Tools ON ToolList.ToolNr = Tools.Nr)\n";
  if (mode == 3) sql += L"FROM ((((((([Tools]\n INNER JOIN Machines ON Machines.Nr = Tools.MachineNr)\n";
  for (const auto* line : joins) sql += std::wstring(line) + L"\n";
  // ZURazuvo is joined last and outside the parentheses. Its CamID condition sits inside ON rather
  // than WHERE, so a tool with no mark for CamID 4 still comes out with null mark columns, as list
  // row 0 shows in the test below.
  sql += L" LEFT JOIN [ZURazuvo] ON ([ZURazuvo].[ToolNr] = [Tools].[Nr]\n AND [ZURazuvo].[CamID] = 4) \n";
  return sql + where_line(mode, number) + L"ORDER BY Tools.Nr\n";
}

const wchar_t* const parts_columns =
    L"Tools.Nr AS ToolNr, Parts.Nr AS PartNr, ToolParts.Pos, Parts.MaskNr, Parts.NameGiving, Parts.Cutter, "
    L"Parts.MeasurePoint, Parts.AdjZ, Parts.ArcInfluence, Parts.CArc, Parts.CFreeArc, Parts.CMainArc, Parts.CRadius, "
    L"Parts.DMC, Parts.DMConflict, Parts.DMMax, Parts.DMMin, Parts.Length, Parts.MatchSize1, Parts.MatchM1, "
    L"Parts.NeckDia, Parts.Teeth, Parts.UseLength, Parts.XInfluence, Parts.ZInfluence, Parts.ZNose, Parts.Zinfluence, "
    L"ToolParts.AdjArcVal, ToolParts.AdjDMVal, ToolParts.AdjXVal, ToolParts.AdjZVal\n";

// Opens the FROM head of a mode and leaves extra_parens parentheses open for the joins the caller
// appends, each of which must end with ")". The mode's own joins are balanced: mode 2 opens two
// more for its ToolList and Tools joins, and mode 3 one more for Machines. parts_query passes 2
// for its ToolParts and Parts joins, and cutdata_query passes 5 for its five joins.
std::wstring mode_from(int mode, int extra_parens) {
  const std::wstring open(static_cast<std::size_t>(extra_parens), L'(');
  if (mode == 1) return L"FROM " + open + L"Tools\n";
  if (mode == 2)
    return L"FROM ((" + open + L"ToolLists\n INNER JOIN ToolList ON ToolLists.Nr = ToolList.ToolListNr)\n"
           L" INNER JOIN Tools ON ToolList.ToolNr = Tools.Nr)\n";
  return L"FROM (" + open + L"Tools\n INNER JOIN Machines ON Machines.Nr = Tools.MachineNr)\n";
}

// Lists every part of each matching tool. Descending order puts each tool's highest Pos first, so
// down and up in the test read the same rows from opposite ends within a tool.
std::wstring parts_query(int mode, int number, bool descending) {
  return L"SELECT " + std::wstring(parts_columns) + mode_from(mode, 2) +
         L"  INNER JOIN ToolParts ON ToolParts.ToolNr = Tools.Nr)\n   INNER JOIN Parts ON Parts.ID = ToolParts.PartID)\n" +
         where_line(mode, number) + L"ORDER BY Tools.Nr" + (descending ? L", ToolParts.Pos DESC\n" : L", ToolParts.Pos ASC\n");
}

// Only mode 1 also sorts by CutData.Nr. Modes 2 and 3 sort by tool alone, so the order of a tool's
// records is not fixed there, and the test only counts their rows.
std::wstring cutdata_query(int mode, int number) {
  return L"SELECT Tools.Nr AS ToolNr, CutData.Nr AS CutDataNr, Tools.MaskNr, Matclasses.Description AS mc_Description, "
         L"Materials.MatClassNr AS MatClassNr, MatClasses.Quality AS mc_Quality, MatClasses.DMC, CutData.Rem AS cd_Rem, "
         L"Materials.StNr AS Mat1, Materials.DIN AS Mat2, Materials.AFNOR AS Mat3, CutData.Metric AS cd_Metric, "
         L"Classes.Name AS cl_Name, Masks.Code AS msk_Code, CutData.DM AS cd_DM, CutData.ae AS cd_ae, "
         L"CutData.ap AS cd_ap, CutData.Teeth AS cd_Teeth, CutData.vc AS cd_vc, CutData.fz AS cd_fz\n" +
         mode_from(mode, 5) +
         L" INNER JOIN CutData ON CutData.ToolNr = Tools.Nr)\n  LEFT JOIN MatClasses ON CutData.MatClassNr = MatClasses.Nr)\n"
         L"   LEFT JOIN Materials ON CutData.MaterialNr = Materials.Nr)\n    LEFT JOIN Masks ON Masks.Nr = Tools.MaskNr)\n"
         L"     LEFT JOIN Classes ON Tools.ClassNr = Classes.Nr)\n" +
         where_line(mode, number) + (mode == 1 ? L"ORDER BY Tools.Nr , CutData.Nr" : L"ORDER BY Tools.Nr");
}

class ExportQueries : public demo_database {};

// Non-null Cutting DMC and Naming Teeth show that both part joins found a part for tool 1002.
// Cutting Standard is compared through to_int, so the check holds whatever variant type ABS
// returns.
TEST_F(ExportQueries, ToolQueryOfEachModeCarriesNamingAndCuttingParts) {
  auto connection = connect();
  const auto tool = rows(connection, tool_query(1, 1002),
                         {L"ToolNr", L"Tool Type", L"Cutting DMC", L"Naming Teeth", L"Machine_T_Name",
                          L"Tools T_Number", L"ZURazuvo transferred", L"Machine TRelation", L"Cutting Standard"});
  ASSERT_EQ(tool.size(), 1u);
  EXPECT_EQ(tool[0][0], _variant_t::of_i4(1002));
  EXPECT_EQ(tool[0][1], _variant_t(L"Square end mills /ES2"));
  EXPECT_EQ(tool[0][2], _variant_t(12.0));
  EXPECT_EQ(tool[0][3], _variant_t(static_cast<short>(4)));
  EXPECT_EQ(tool[0][4], _variant_t(L"DMU 50"));
  EXPECT_EQ(tool[0][5], _variant_t::of_i4(5));
  EXPECT_EQ(tool[0][6], _variant_t(true));
  EXPECT_EQ(tool[0][7], _variant_t(true));
  EXPECT_EQ(tool[0][8].to_int(), 0);

  // List 2 gives three rows sorted by tool number. Tool 2001 comes first, and its mark is null
  // because the left join found no ZURazuvo row with CamID 4.
  const auto list = rows(connection, tool_query(2, 2),
                         {L"ToolNr", L"ToolList T", L"ToolList Station", L"ToolList Orientation", L"Machine_TL_Name",
                          L"ZURazuvo transferred"});
  ASSERT_EQ(list.size(), 3u);
  EXPECT_EQ(list[0][0], _variant_t::of_i4(2001));
  EXPECT_EQ(list[2][3], _variant_t(L"RA"));
  EXPECT_EQ(list[1][4], _variant_t(L"Index G200"));
  EXPECT_TRUE(list[0][5].is_null());

  // Mode 3 reaches the tools through the inner join on Machines.
  const auto machine = rows(connection, tool_query(3, 1), {L"ToolNr"});
  EXPECT_EQ(machine.size(), 4u);
}

TEST_F(ExportQueries, ComponentQueriesInBothOrders) {
  auto connection = connect();
  for (int mode : {1, 2, 3}) {
    // Mode 1 takes tool 2001 directly, and modes 2 and 3 take list 2 and machine 2. The same
    // checks run for all three, so the first tool of each must carry the same parts.
    const int number = mode == 1 ? 2001 : mode == 2 ? 2 : 2;
    const auto down = rows(connection, parts_query(mode, number, true), {L"ToolNr", L"Pos", L"MaskNr", L"MatchM1"});
    const auto up = rows(connection, parts_query(mode, number, false), {L"ToolNr", L"Pos"});
    ASSERT_FALSE(down.empty()) << mode;
    ASSERT_EQ(down.size(), up.size());
    // down[0] holds the first tool's highest Pos and up[0] its lowest. Checking both shows that
    // the sort direction takes effect within a tool.
    EXPECT_EQ(down[0][1], _variant_t(static_cast<short>(2)));
    EXPECT_EQ(up[0][1], _variant_t(static_cast<short>(1)));
    EXPECT_EQ(down[1][2], _variant_t(static_cast<short>(15)));  // the holder below the insert
    EXPECT_EQ(down[1][3], _variant_t::of_i4(65622));
  }
}

TEST_F(ExportQueries, CuttingDataQueryWithTheMaterialColumns) {
  auto connection = connect();
  // Tool 1002 has three cutting-data records, and sorted by CutData.Nr the first is number 3.
  // MatClasses.DMC has no alias, so its field is read as DMC.
  const auto data = rows(connection, cutdata_query(1, 1002),
                         {L"ToolNr", L"CutDataNr", L"mc_Description", L"Mat1", L"Mat2", L"Mat3", L"cl_Name",
                          L"msk_Code", L"cd_fz", L"cd_Metric", L"DMC"});
  ASSERT_EQ(data.size(), 3u);
  EXPECT_EQ(data[0][1], _variant_t::of_i4(3));
  EXPECT_EQ(data[0][3], _variant_t(L"1.0503"));
  EXPECT_EQ(data[1][4], _variant_t(L"42CrMo4"));
  EXPECT_EQ(data[0][6], _variant_t(L"End mill"));
  EXPECT_EQ(data[0][7], _variant_t(L"EML"));
  EXPECT_EQ(data[0][8], _variant_t(0.06));
  EXPECT_EQ(data[0][9], _variant_t(false));
  EXPECT_EQ(data[0][10], _variant_t(L"P1"));
  EXPECT_EQ(rows(connection, cutdata_query(2, 1), {L"ToolNr"}).size(), 6u);
  EXPECT_EQ(rows(connection, cutdata_query(3, 2), {L"ToolNr"}).size(), 6u);
}

TEST_F(ExportQueries, TransferMarkInsertsThenUpdates) {
  auto connection = connect();
  const std::wstring select =
      L"SELECT [ZURazuvo].[transferred] AS [cmt_transferred] FROM ZURazuvo WHERE zurazuvo.camid = 4 AND zurazuvo.toolnr = 17";
  // Follows the export's write of the transfer mark. It looks up tool 17's row for CamID 4 in an
  // updatable set. With no row, it closes the set, inserts a row already marked and returns false.
  // Otherwise it sets transferred through the set and returns true.
  auto mark = [&] {
    auto rs = ado::Recordset::create();
    rs->Open(select, connection, ado::adOpenDynamic, ado::adLockOptimistic, ado::adCmdText);
    if (rs->IsEOF()) {
      rs->Close();
      connection->Execute(
          L"INSERT INTO ZURazuvo (camid, toolnr, transferred, userModel, usermodelname) VALUES (4, 17, 1, 0, '') ",
          ado::adCmdText | ado::adExecuteNoRecords);
      return false;
    }
    rs->GetFields()->GetItem(L"cmt_transferred")->PutValue(_variant_t(true));
    rs->Update();
    return true;
  };
  // Tool 17 has no mark yet, so the first call takes the insert path.
  EXPECT_FALSE(mark());
  // Clearing the mark and setting usermodelname sends the second call down the update path. "kept"
  // surviving shows that this update writes transferred alone.
  connection->Execute(L"UPDATE ZURazuvo SET transferred = 0, usermodelname = 'kept' WHERE toolnr = 17");
  EXPECT_TRUE(mark());
  const auto row = rows(connection, L"SELECT * FROM ZURazuvo WHERE ToolNr = 17", {L"Transferred", L"UserModelName"});
  ASSERT_EQ(row.size(), 1u);
  EXPECT_EQ(row[0][0], _variant_t(true));
  EXPECT_EQ(row[0][1], _variant_t(L"kept"));
}

}  // namespace
}  // namespace qm::data::testing
