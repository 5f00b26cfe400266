#pragma once
// The shape generator's queries of the Quillmark database, read-only, each "?" bound to a number
// when the query is opened.
#include <string_view>

namespace shapegen {

// The tool with the smallest diameter of its parts.
inline constexpr std::wstring_view tool_query =
    L"SELECT Tools.*, Parts.DMMin "
    L"FROM Parts INNER JOIN (Tools INNER JOIN ToolParts ON Tools.Nr = ToolParts.ToolNr) ON Parts.ID = ToolParts.PartID "
    L"WHERE (((Tools.Nr)=?));";
inline constexpr std::wstring_view machine_query =
    L"SELECT DISTINCTROW [Machines].* FROM Machines WHERE [Machines].Nr = ?;";
inline constexpr std::wstring_view tool_list_query =
    L"SELECT DISTINCT [ToolLists].* FROM ToolLists WHERE [ToolLists].Nr = ?;";
inline constexpr std::wstring_view tool_list_rows_query =
    L"SELECT DISTINCTROW [ToolList].* FROM ToolList WHERE [ToolList].ToolListNr = ? ORDER BY [ToolList].T;";
// The tool of a tool-list row, found only when it has a naming part.
inline constexpr std::wstring_view named_tool_query =
    L"SELECT Tools.*, Parts.DMMin,Parts.NeckDia,Parts.Matchsize1,Parts.MatchM1 "
    L"FROM Parts INNER JOIN (Tools INNER JOIN ToolParts ON Tools.Nr = ToolParts.ToolNr) ON Parts.ID = ToolParts.PartID "
    L"WHERE (((Parts.Namegiving)=True) AND ((Tools.Nr)=?));";
// The UserSettings rows, the largest active tool list or tool first.
inline constexpr std::wstring_view active_list_query =
    L"SELECT DISTINCTROW usersettings.* FROM usersettings  Order By usersettings.ActiveToolListNr DESC";
inline constexpr std::wstring_view active_tool_query =
    L"SELECT DISTINCTROW usersettings.* FROM usersettings Order By usersettings.ActiveToolNr DESC";
// The parts of a tool with the tool's units and limits, from the last position to the first.
inline constexpr std::wstring_view parts_query =
    L"SELECT Tools.nonmetric, tools.z1min, tools.z1max, tools.z1, tools.x1min, tools.x1max, tools.x1, "
    L"Parts.*, ToolParts.AdjDMVal, ToolParts.AdjDMVal, ToolParts.AdjZVal "
    L"FROM Parts INNER JOIN (Tools INNER JOIN ToolParts ON Tools.Nr = ToolParts.ToolNr) ON Parts.ID = ToolParts.PartID "
    L"WHERE (((Tools.Nr)=?)) "
    L"Order BY ToolParts.Pos DESC ;";

}  // namespace shapegen
