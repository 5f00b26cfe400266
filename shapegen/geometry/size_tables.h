#pragma once
// The machine-side interfaces the shape generator knows: seven size tables that give one dimension
// each for an interface code, and the group that decides how the interface is drawn.
#include <cstdint>

namespace shapegen {

// How BuildInterfaceContour draws an interface; None draws nothing.
enum class interface_group { none, A, B, C, D, E, F };

interface_group interface_group_of(std::int32_t code);

// The value of size table `table` (1 to 7) for the code, in millimetres; 0 for a code the table
// does not list.
float match_size_millimetres(int table, std::int32_t code);

// The same value in the tool's unit (divided by 25.4 for a tool measured in inches).
float match_size_table(int table, std::int32_t code, bool tool_is_inch);

inline float MatchSizeTable1(std::int32_t code, bool tool_is_inch) { return match_size_table(1, code, tool_is_inch); }
inline float match_size_table_2(std::int32_t code, bool tool_is_inch) {
  return match_size_table(2, code, tool_is_inch);
}
inline float match_size_table_4(std::int32_t code, bool tool_is_inch) {
  return match_size_table(4, code, tool_is_inch);
}
inline float MatchSizeTable7(std::int32_t code, bool tool_is_inch) { return match_size_table(7, code, tool_is_inch); }

}  // namespace shapegen
