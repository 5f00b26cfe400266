/*
 * Maps a tool type to its ESPRIT tool style by a linear search of a fixed table, giving 0 for an
 * unlisted type, and tells turning types through a tool_types set.
 */
#include "export/rules/tool_style.h"

#include "export/rules/tool_types.h"

namespace qmesprit {
namespace {

struct style_row {
  int tool_type;
  int style;
};

// clang-format off
constexpr style_row styles[] = {
    {1, 155},  {2, 156},  {3, 159},  {4, 160},  {5, 161},  {6, 162},  {7, 163},
    {8, 164},  {9, 264},  {10, 265}, {11, 266}, {12, 267}, {13, 268}, {15, 167},
    {16, 137}, {17, 157}, {18, 260}, {19, 261}, {20, 269}, {25, 393},
};
// clang-format on

}  // namespace

int tool_style_of(int tool_type) noexcept {
  for (const style_row& row : styles)
    if (row.tool_type == tool_type) return row.style;
  return 0;
}

bool is_turning_tool_type(int tool_type) noexcept {
  // Built on the first call. Types 22 to 24 count as turning but have no row in styles, so
  // tool_style_of gives 0 for them.
  static const tool_types turning{15, 16, 17, 18, 19, 22, 23, 24};
  return turning(tool_type);
}

}  // namespace qmesprit
