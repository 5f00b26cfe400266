/*
 * Builds the Jet SQL text of the export's tool, component and cutting-data queries from fixed
 * tables of select items, join lines and FROM heads, and opens a built text on a connection with
 * the run's number bound. Each builder writes a select list, then a FROM head chosen by
 * settings.mode, then joins, one WHERE line from where_line and an ORDER BY that begins with
 * Tools.Nr. Jet needs nested brackets around chained joins, so every FROM head opens exactly as
 * many brackets as the join lines after it close. Only the tools query reads the two version texts
 * in the settings, to choose its optional columns.
 */
#include "export/frame/export_queries.h"

#include <span>

#include "export/frame/db_connection.h"
#include "export/frame/db_version.h"
#include "export/frame/logs.h"
#include "platform/db/jet_sql.h"

namespace qmesprit {
namespace {

// One item of a select list: the expression and its alias (none: the column keeps its name).
struct column {
  // Points at text that must outlive the select list built from it; the fixed tables hold
  // literals, while cutdata_query_sql points into strings of its own.
  const wchar_t* expression;
  // Null writes no AS, leaving the column's name to the database.
  const wchar_t* alias;
};

// The tool with its naming part (p_naming) and cutting part (p_cutting).
constexpr column tool_columns[] = {
    {L"[Tools].Nr", L"[ToolNr]"},
    {L"[Tools].[UserID]", L"[Tool UserID]"},
    {L"[Tools].[ClassNr]", L"[Tool Class]"},
    {L"[Classes].[Comment]", L"[Tool Type]"},
    {L"[Classes].[Name]", L"[Tool Name]"},
    {L"[Tools].[Descript]", L"[Tool Description]"},
    {L"[Tools].[Design]", L"[Tool Design]"},
    {L"[Tools].[Sort]", L"[Tool Sort]"},
    {L"[Tools].[C1]", L"[T_C1]"},
    {L"[Tools].[C2]", L"[T_C2]"},
    {L"[Tools].[C3]", L"[T_C3]"},
    {L"[Tools].[C4]", L"[T_C4]"},
    {L"[Tools].[C5]", L"[T_C5]"},
    {L"[Tools].[C6]", L"[T_C6]"},
    {L"[Tools].[C7]", L"[T_C7]"},
    {L"[Tools].[C8]", L"[T_C8]"},
    {L"[Tools].[C9]", L"[T_C9]"},
    {L"[Tools].[C10]", L"[T_C10]"},
    {L"[Tools].[C14]", L"[Tool_C14]"},
    {L"[Tools].[C15]", L"[Tool_C15]"},
    {L"[Tools].[CArc]", nullptr},
    {L"[Tools].[CMainArc]", nullptr},
    {L"[Tools].[Coolent]", L"[T_Coolent]"},
    {L"[Tools].[Length]", nullptr},
    {L"[Tools].[NonMetric]", L"[T_NonMetric]"},
    {L"[Tools].[Orientation]", nullptr},
    {L"[Tools].[Sense]", L"[T_Sense]"},
    {L"[Tools].[Teeth]", L"[T_Teeth]"},
    {L"[Tools].[Z1]", L"[T_Z1]"},
    {L"ABS([p_cutting].[Standard])", L"[Cutting Standard]"},
    {L"ABS([p_naming].[Standard])", L"[Naming Standard]"},
    {L"[p_cutting].[Nr]", L"[Cutting Nr]"},
    {L"[p_cutting].[Descript]", L"[Cutting Description]"},
    {L"[p_cutting].[Design]", L"[Cutting Design]"},
    {L"[p_cutting].[Sort]", L"[Cutting Sort]"},
    {L"[p_cutting].[CArc]", L"[Cutting CArc]"},
    {L"[p_cutting].[CLength]", L"[Cutting CLength]"},
    {L"[p_cutting].[CFreeArc]", L"[Cutting CFreeArc]"},
    {L"[p_cutting].[CMainArc]", L"[Cutting CMainArc]"},
    {L"[p_cutting].[CRadius]", L"[Cutting CRadius]"},
    {L"[p_cutting].[CWidth]", L"[Cutting CWidth]"},
    {L"[p_cutting].[DMC]", L"[Cutting DMC]"},
    {L"[p_cutting].[DMConflict]", L"[Cutting DMConflict]"},
    {L"[p_cutting].[DMMax]", L"[Cutting DMMax]"},
    {L"[p_cutting].[DMMin]", L"[Cutting DMMin]"},
    {L"[p_cutting].[DMNose]", L"[Cutting DMNose]"},
    {L"[p_cutting].[MaskNr]", L"[Cutting MaskNr]"},
    {L"[p_cutting].[NeckDia]", L"[Cutting NeckDia]"},
    {L"[p_cutting].[Sense]", L"[Cutting Sense]"},
    {L"[p_cutting].[UNr]", L"[Cutting UNr]"},
    {L"[p_cutting].[XInfluence]", L"[Cutting XInfluence]"},
    {L"[p_cutting].[ZMin]", L"[Cutting ZMin]"},
    {L"[p_cutting].[ZNose]", L"[Cutting ZNose]"},
    {L"[p_naming].[Nr]", L"[Naming Nr]"},
    {L"[p_naming].[Descript]", L"[Naming Description]"},
    {L"[p_naming].[Design]", L"[Naming Design]"},
    {L"[p_naming].[Sort]", L"[Naming Sort]"},
    {L"[p_naming].[CArc]", L"[Naming CArc]"},
    {L"[p_naming].[CFreeArc]", L"[Naming CFreeArc]"},
    {L"[p_naming].[CLength]", L"[Naming CLength]"},
    {L"[p_naming].[CMainArc]", L"[Naming CMainArc]"},
    {L"[p_naming].[CRadius]", L"[Naming CRadius]"},
    {L"[p_naming].[CWidth]", L"[Naming CWidth]"},
    {L"[p_naming].[DMC]", L"[Naming DMC]"},
    {L"[p_naming].[DMConflict]", L"[Naming DMConflict]"},
    {L"[p_naming].[DMMin]", L"[Naming DMMin]"},
    {L"[p_naming].[DMNose]", L"[Naming DMNose]"},
    {L"[p_naming].[MaskNr]", L"[Naming MaskNr]"},
    {L"[p_naming].[NeckDia]", L"[Naming NeckDia]"},
    {L"[p_naming].[Sense]", L"[Naming Sense]"},
    {L"[p_naming].[Teeth]", L"[Naming Teeth]"},
    {L"[p_naming].[UNr]", L"[Naming UNr]"},
    {L"[p_naming].[XInfluence]", L"[Naming XInfluence]"},
    {L"[p_naming].[ZInfluence]", L"[Naming ZInfluence]"},
    {L"[p_naming].[ZMin]", L"[Naming ZMin]"},
    {L"[p_naming].[ZNose]", L"[Naming ZNose]"},
    {L"[tp_cutting].[AdjDMVal]", L"[Cutting AdjDMVal]"},
    {L"[tp_naming].[AdjDMVal]", L"[Naming AdjDMVal]"},
    {L"[tp_naming].[AdjZVal]", L"[Naming AdjZVal]"},
    {L"[tp_naming].[SumArcInfluence]", L"[Naming SumArcInfluence]"},
    {L"[Machines_Tool].[Name]", L"[Machine_T_Name]"},
    {L"[Machines_Tool].[TRelation]", L"[Machine TRelation]"},
};

// The machine of the tool, its class, and its naming and cutting parts with their positions.
constexpr const wchar_t* tool_joins[] = {
    L" LEFT JOIN [Machines] AS [Machines_Tool] ON [Machines_Tool].[Nr] = [Tools].[MachineNr]) ",
    L" LEFT JOIN [Classes] ON [Tools].[ClassNr] = [Classes].[Nr])",
    L" LEFT JOIN (",
    L"    SELECT MAX([ToolParts].[Pos]) AS [Pos], [ToolParts].[ToolNr], [ToolParts].[PartID]",
    L"    , ToolParts.AdjZVal, ToolParts.AdjDMVal, ToolParts.SumArcInfluence",
    L"    FROM [ToolParts] INNER JOIN [Parts] ON [Parts].[ID] = [ToolParts].[PartID]",
    L"    WHERE [Parts].[NameGiving] <> 0",
    L"    GROUP BY [ToolParts].[ToolNr], [ToolParts].[PartID], ToolParts.AdjZVal, ToolParts.AdjDMVal, "
    L"ToolParts.SumArcInfluence",
    L"  )AS [tp_naming] ON  [tp_naming].ToolNr = Tools.Nr)",
    L"  LEFT JOIN [Parts] AS [p_naming] ON [p_naming].[ID] = [tp_naming].[PartID])",
    L" LEFT JOIN (",
    L"    SELECT MAX([ToolParts].[Pos]) AS [Pos], [ToolParts].[ToolNr], [ToolParts].[PartID]",
    L"    , ToolParts.AdjZVal, ToolParts.AdjDMVal    FROM [ToolParts] INNER JOIN [Parts] ON [Parts].[ID] = "
    L"[ToolParts].[PartID]",
    L"    WHERE [Parts].[Cutter] <> 0",
    L"    GROUP BY [ToolParts].[ToolNr], [ToolParts].[PartID], ToolParts.AdjZVal, ToolParts.AdjDMVal",
    L"  )AS [tp_cutting] ON  [tp_cutting].ToolNr = Tools.Nr)",
    L"  LEFT JOIN [Parts] AS [p_cutting] ON [p_cutting].[ID] = [tp_cutting].[PartID])",
};

// Optional columns and joins of the tools query.
constexpr const wchar_t* transfer_mark_columns[] = {
    L", [ZURazuvo].[transferred] AS [ZURazuvo transferred]",
    L", [ZURazuvo].[UserModel] AS [UserModel]",
    L", [ZURazuvo].[UserModelName] AS [UserModelName]",
};
// The last join of the tools query, so unlike the other join lines it closes no FROM bracket; its
// own brackets only wrap the ON condition, which also compares CamID with a fixed value.
constexpr const wchar_t* transfer_mark_join[] = {
    L" LEFT JOIN [ZURazuvo] ON ([ZURazuvo].[ToolNr] = [Tools].[Nr]",
    L" AND [ZURazuvo].[CamID] = 4) ",
};
// Added only in tool-list mode, where tools_of_tool_list joins ToolLists, ToolList and the list's
// machine as [Machines_ToolList].
constexpr const wchar_t* tool_list_columns[] = {
    L", [ToolLists].[MaterialNr], [ToolLists].[MachineNr]",
    L", [ToolList].[T] AS [ToolList T]",
    L", [ToolList].[D] AS [ToolList D]",
    L", [ToolList].[Revolver] AS [ToolList Revolver]",
    L", [Machines_ToolList].[Name] AS [Machine_TL_Name]",
};
// Added in tool-list mode only when the front-end version is at least first_with_newer_columns.
constexpr const wchar_t* tool_list_newer_columns[] = {
    L", [ToolList].[Station] AS [ToolList Station]",
    L", [ToolList].[Orientation] AS [ToolList Orientation]",
};

// Where the tools come from, by mode.
constexpr const wchar_t* tools_of_tool[] = {
    L"FROM (((((([Tools]",
};
// Nine brackets: three for its own joins and six for tool_joins.
constexpr const wchar_t* tools_of_tool_list[] = {
    L"FROM ((((((((([ToolLists]",
    L" LEFT JOIN [Machines] AS [Machines_ToolList] ON [Machines_ToolList].[Nr] = [ToolLists].[MachineNr]) ",
    L" INNER JOIN ToolList ON ToolLists.Nr = ToolList.ToolListNr)",
    L" INNER JOIN Tools ON ToolList.ToolNr = Tools.Nr)",
};
// Seven brackets: one for the Machines join and six for tool_joins; the tool-mode head opens the
// six alone.
constexpr const wchar_t* tools_of_machine[] = {
    L"FROM ((((((([Tools]",
    L" INNER JOIN Machines ON Machines.Nr = Tools.MachineNr)",
};

// Pos keeps its name and Parts.Nr comes out as PartNr, the two columns that component_identity
// names for telling a tool's components apart.
constexpr column part_columns[] = {
    {L"Tools.Nr", L"ToolNr"},          {L"Parts.Nr", L"PartNr"},         {L"ToolParts.Pos", nullptr},
    {L"Parts.MaskNr", nullptr},        {L"Parts.NameGiving", nullptr},   {L"Parts.Cutter", nullptr},
    {L"Parts.MeasurePoint", nullptr},  {L"Parts.AdjZ", nullptr},         {L"Parts.ArcInfluence", nullptr},
    {L"Parts.CArc", nullptr},          {L"Parts.CFreeArc", nullptr},     {L"Parts.CMainArc", nullptr},
    {L"Parts.CRadius", nullptr},       {L"Parts.DMC", nullptr},          {L"Parts.DMConflict", nullptr},
    {L"Parts.DMMax", nullptr},         {L"Parts.DMMin", nullptr},        {L"Parts.Length", nullptr},
    {L"Parts.MatchSize1", nullptr},    {L"Parts.MatchM1", nullptr},      {L"Parts.NeckDia", nullptr},
    {L"Parts.Teeth", nullptr},         {L"Parts.UseLength", nullptr},    {L"Parts.XInfluence", nullptr},
    {L"Parts.ZInfluence", nullptr},    {L"Parts.ZNose", nullptr},        {L"Parts.Zinfluence", nullptr},
    {L"ToolParts.AdjArcVal", nullptr}, {L"ToolParts.AdjDMVal", nullptr}, {L"ToolParts.AdjXVal", nullptr},
    {L"ToolParts.AdjZVal", nullptr},
};

// The material columns (Mat1 to Mat3) come from the settings and stand between these two lists.
constexpr column cutdata_columns_before_materials[] = {
    {L"Tools.Nr", L"ToolNr"},
    {L"CutData.Nr", L"CutDataNr"},
    {L"Tools.MaskNr", nullptr},
    {L"Matclasses.Description", L"mc_Description"},
    {L"Materials.MatClassNr", L"MatClassNr"},
    {L"MatClasses.Quality", L"mc_Quality"},
    {L"MatClasses.DMC", nullptr},
    {L"CutData.Rem", L"cd_Rem"},
};
constexpr column cutdata_columns_after_materials[] = {
    {L"CutData.Metric", L"cd_Metric"}, {L"Classes.Name", L"cl_Name"}, {L"Masks.Code", L"msk_Code"},
    {L"CutData.DM", L"cd_DM"},         {L"CutData.ae", L"cd_ae"},     {L"CutData.ap", L"cd_ap"},
    {L"CutData.Teeth", L"cd_Teeth"},   {L"CutData.vc", L"cd_vc"},     {L"CutData.fz", L"cd_fz"},
};

// What the cutting-data query joins to a tool's cutting data.
constexpr const wchar_t* cutting_data_joins[] = {
    L" INNER JOIN CutData ON CutData.ToolNr = Tools.Nr)",
    L"  LEFT JOIN MatClasses ON CutData.MatClassNr = MatClasses.Nr)",
    L"   LEFT JOIN Materials ON CutData.MaterialNr = Materials.Nr)",
    L"    LEFT JOIN Masks ON Masks.Nr = Tools.MaskNr)",
    L"     LEFT JOIN Classes ON Tools.ClassNr = Classes.Nr)",
};

constexpr db_version first_with_tool_extras{4, 5};    // T-Number; the ZURazuvo columns and join
constexpr db_version first_with_newer_columns{5, 9};  // CoolentType; tool-list station and orientation

// Writes each entry as one line; two adjacent literals in a table, as in the GROUP BY of
// tool_joins, are a single entry.
void append_lines(std::wstring& sql, std::span<const wchar_t* const> lines) {
  for (const wchar_t* line : lines) sql.append(line).append(L"\n");
}

// One item per line, the first after two blanks, every other after ", ".
void append_select_list(std::wstring& sql, std::span<const column> columns, bool first_of_list) {
  for (const column& item : columns) {
    // Only the first item of the whole SELECT gets the two blanks; a list that continues another
    // is passed false, so its first item already starts with ", ", as in ", Materials.<bracketed
    // field> AS Mat1" after the first cutting-data list.
    sql.append(first_of_list ? L"  " : L", ").append(item.expression);
    if (item.alias) sql.append(L" AS ").append(item.alias);
    sql.append(L"\n");
    first_of_list = false;
  }
}

// Gives each query its single "?": the settings' number is compared with a tool list's number, a
// machine's, or a tool's for mode_tool and any other mode.
const wchar_t* where_line(int mode) {
  switch (mode) {
    case mode_tool_list: return L"WHERE (ToolLists.Nr = ?)";
    case mode_machine: return L"WHERE (Machines.Nr = ?)";
    default: return L"WHERE (Tools.Nr = ?)";
  }
}

// The FROM lines of the component and cutting-data queries: `parentheses` opening brackets for the
// joins that follow, and the tool list or machine that selects the tools.
void append_tools_source(std::wstring& sql, int mode, int parentheses) {
  // The tool-list head adds two brackets and the machine head one for their own joins; for
  // example, parentheses 5 in tool-list mode gives "FROM (((((((ToolLists", seven brackets, two
  // closed by the joins here and five by the caller's.
  const std::wstring open(static_cast<std::size_t>(parentheses), L'(');
  switch (mode) {
    case mode_tool_list:
      sql += L"FROM ((" + open + L"ToolLists\n";
      sql += L" INNER JOIN ToolList ON ToolLists.Nr = ToolList.ToolListNr)\n";
      sql += L" INNER JOIN Tools ON ToolList.ToolNr = Tools.Nr)\n";
      break;
    case mode_machine:
      sql += L"FROM (" + open + L"Tools\n";
      sql += L" INNER JOIN Machines ON Machines.Nr = Tools.MachineNr)\n";
      break;
    default: sql += L"FROM " + open + L"Tools\n";
  }
}

}  // namespace

std::wstring tool_query_sql(const app_settings& settings) {
  // Versions are compared as numbers, so a back-end at "4.12" gets T-Number (12 is at least 5) but
  // not CoolentType (4 is below 5); a text that is no version turns off both flags read from it.
  const bool backend_extras = version_at_least(settings.backend_version, first_with_tool_extras);
  const bool backend_newer = version_at_least(settings.backend_version, first_with_newer_columns);
  const bool frontend_extras = version_at_least(settings.frontend_version, first_with_tool_extras);
  const bool frontend_newer = version_at_least(settings.frontend_version, first_with_newer_columns);

  std::wstring sql = L"SELECT ";
  append_select_list(sql, tool_columns, true);
  if (backend_extras) sql += L", [Tools].[T-Number] AS [Tools T_Number]\n";
  if (backend_newer) sql += L", [Tools].[CoolentType] AS [Tools CoolentType]\n";
  // The ZURazuvo columns and the ZURazuvo join after tool_joins both depend on frontend_extras, so
  // these columns never appear without their table.
  if (frontend_extras) append_lines(sql, transfer_mark_columns);
  // Tool-list columns must come before FROM, so this switch writes both the extra select items and
  // the FROM head; machine and tool modes add no columns.
  switch (settings.mode) {
    case mode_tool_list:
      append_lines(sql, tool_list_columns);
      if (frontend_newer) append_lines(sql, tool_list_newer_columns);
      append_lines(sql, tools_of_tool_list);
      break;
    case mode_machine: append_lines(sql, tools_of_machine); break;
    default: append_lines(sql, tools_of_tool);
  }
  // Naming and cutting parts are grouped per tool and part, so a tool with several such parts
  // comes back in several rows; ORDER BY Tools.Nr keeps them together, and export_tools exports
  // only the first of them.
  append_lines(sql, tool_joins);
  if (frontend_extras) append_lines(sql, transfer_mark_join);
  sql.append(where_line(settings.mode)).append(L"\n");
  sql += L"ORDER BY Tools.Nr\n";
  return sql;
}

std::wstring parts_query_sql(const app_settings& settings, bool descending) {
  std::wstring sql = L"SELECT ";
  append_select_list(sql, part_columns, true);
  // Two brackets, for the ToolParts and Parts joins that follow.
  append_tools_source(sql, settings.mode, 2);
  sql += L"  INNER JOIN ToolParts ON ToolParts.ToolNr = Tools.Nr)\n";
  sql += L"   INNER JOIN Parts ON Parts.ID = ToolParts.PartID)\n";
  sql.append(where_line(settings.mode)).append(L"\n");
  // Both orders share the same text up to here; descending gives each tool's components from the
  // highest position down, the order the run's right-to-left pass reads.
  sql += descending ? L"ORDER BY Tools.Nr, ToolParts.Pos DESC\n" : L"ORDER BY Tools.Nr, ToolParts.Pos ASC\n";
  return sql;
}

// CutData is joined with INNER JOIN, so a tool without cutting data gives no row in this query.
std::wstring cutdata_query_sql(const app_settings& settings) {
  // A field name that bracket_identifier rejects ends the call here, before any SQL is written.
  const std::wstring materials[] = {L"Materials." + platform::db::bracket_identifier(settings.material_field1),
                                    L"Materials." + platform::db::bracket_identifier(settings.material_field2),
                                    L"Materials." + platform::db::bracket_identifier(settings.material_field3)};
  // Holds pointers into materials, so it must not outlive that array; both end with this call,
  // after the text is built.
  const column material_columns[] = {
      {materials[0].c_str(), L"Mat1"}, {materials[1].c_str(), L"Mat2"}, {materials[2].c_str(), L"Mat3"}};
  std::wstring sql = L"SELECT ";
  append_select_list(sql, cutdata_columns_before_materials, true);
  // False: the materials and the list after them continue the select list with ", ".
  append_select_list(sql, material_columns, false);
  append_select_list(sql, cutdata_columns_after_materials, false);
  // Five brackets, one for each cutting_data_joins line, each of which closes one.
  append_tools_source(sql, settings.mode, 5);
  append_lines(sql, cutting_data_joins);
  sql.append(where_line(settings.mode)).append(L"\n");
  // One tool's cutting data come in the database's order for a list or a machine.
  sql += settings.mode == mode_tool ? L"ORDER BY Tools.Nr , CutData.Nr" : L"ORDER BY Tools.Nr";
  return sql;
}

platform::ado::RecordsetPtr open_export_query(std::wstring_view sql, const app_settings& settings,
                                              const platform::ado::ConnectionPtr& connection) {
  // The whole text is converted to UTF-8 only when the debug log takes the line.
  if (auto line = debug_log().line()) line << "Select: " << utf8(sql);
  // The number is bound as a 64-bit integer variant, the one value for the one placeholder that
  // where_line puts in each of the three queries.
  return open_recordset(sql, connection, {platform::_variant_t(static_cast<long long>(settings.number))});
}

}  // namespace qmesprit
