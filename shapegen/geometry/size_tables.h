#pragma once
// The machine-side interfaces the shape generator knows: seven size tables that give one dimension
// each for an interface code, and the group that decides how the interface is drawn.
#include <cstdint>

namespace shapegen {

// How BuildInterfaceContour draws an interface; None draws nothing.
enum class InterfaceGroup { None, A, B, C, D, E, F };

InterfaceGroup InterfaceGroupOf(std::int32_t code);

// The value of size table `table` (1 to 7) for the code, in millimetres; 0 for a code the table
// does not list.
float MatchSizeMillimetres(int table, std::int32_t code);

// The same value in the tool's unit (divided by 25.4 for a tool measured in inches).
float MatchSizeTable(int table, std::int32_t code, bool tool_is_inch);

inline float MatchSizeTable1(std::int32_t code, bool tool_is_inch) { return MatchSizeTable(1, code, tool_is_inch); }
inline float MatchSizeTable2(std::int32_t code, bool tool_is_inch) { return MatchSizeTable(2, code, tool_is_inch); }
inline float MatchSizeTable4(std::int32_t code, bool tool_is_inch) { return MatchSizeTable(4, code, tool_is_inch); }
inline float MatchSizeTable7(std::int32_t code, bool tool_is_inch) { return MatchSizeTable(7, code, tool_is_inch); }

}  // namespace shapegen
