/*
 * Answers two lookups for an interface code from two constant tables: the size rows give seven
 * millimetre dimensions shared by up to three codes, and the group ranges give the drawing group.
 * Both tables are searched linearly, and the first match wins. The two tables are independent, so
 * a code may have a group without a size row, or a size row without a group. match_size_table
 * wraps the millimetre lookup with the conversion into the tool's unit and the single-precision
 * check.
 */
#include "shapegen/geometry/size_tables.h"

#include <algorithm>
#include <array>

#include "shapegen/geometry/part_record.h"
#include "shapegen/geometry/single_precision.h"

namespace shapegen {
namespace {

// One row per set of codes that share all seven dimensions (millimetres; 0 = not listed).
struct size_row {
  // Unused places hold 0 and are searched like real codes.
  std::array<std::int32_t, 3> codes;  // unused places are 0
  // Indexed by table number minus 1; because 0 reads as not listed, a known code with a missing
  // dimension and an unknown code give the same result.
  std::array<float, 7> mm;
};

// A code should appear in at most one row: the search returns the first row that holds it and
// never reaches a later one.
constexpr size_row size_rows[] = {
    // codes                      table 1  2      3     4       5      6     7
    // clang-format off
    {{65537},                    {50.0f, 19.1f, 3.2f, 44.3f, 11.1f, 0.0f, 3.75f}},
    {{65538},                    {63.55f, 19.1f, 3.2f, 56.25f, 11.1f, 0.0f, 3.75f}},
    {{65539},                    {97.5f, 19.1f, 3.2f, 91.25f, 11.1f, 0.0f, 3.75f}},
    {{65540},                    {50.0f, 9.6f, 1.6f, 17.4f, 0.0f, 0.0f, 0.0f}},
    {{65541},                    {63.0f, 11.6f, 1.6f, 25.3f, 0.0f, 0.0f, 0.0f}},
    {{65542},                    {97.5f, 15.2f, 3.2f, 39.6f, 0.0f, 0.0f, 0.0f}},
    {{65552, 65736, 68543},      {32.0f, 20.0f, 0.0f, 26.5f, 16.0f, 3.2f, 0.0f}},
    {{65553, 65738, 68544},      {40.0f, 20.0f, 0.0f, 34.8f, 16.0f, 4.0f, 0.0f}},
    {{65554, 65739, 68545},      {50.0f, 26.0f, 0.0f, 43.0f, 18.0f, 6.8f, 0.0f}},
    {{65555, 65723, 68550},      {63.0f, 26.0f, 0.0f, 55.0f, 18.0f, 6.8f, 0.0f}},
    {{65556, 65741, 71547},      {80.0f, 26.0f, 0.0f, 70.0f, 18.0f, 7.0f, 0.0f}},
    {{65562, 65571},             {8.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f}},
    {{65563, 65572},             {10.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f}},
    {{65564, 65573},             {13.0f, 12.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f}},
    {{65565, 65574},             {16.0f, 17.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f}},
    {{65566, 65575},             {22.0f, 19.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f}},
    {{65567, 65576},             {27.0f, 21.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f}},
    {{65568, 65577},             {32.0f, 24.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f}},
    {{65569, 65578, 65833},      {40.0f, 27.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f}},
    {{65570, 65579},             {50.0f, 30.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f}},
    {{65584, 65589},             {12.2f, 3.5f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f}},
    {{65585, 65590},             {18.0f, 5.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f}},
    {{65586, 65591},             {24.1f, 5.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f}},
    {{65587, 65592},             {31.6f, 6.5f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f}},
    {{65588, 65593},             {44.7f, 6.5f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f}},
    {{65693},                    {25.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f}},
    {{65695},                    {32.0f, 15.0f, 1.0f, 0.0f, 6.0f, 2.5f, 0.0f}},
    {{65700, 71549},             {125.0f, 29.0f, 0.0f, 117.0f, 20.0f, 8.0f, 0.0f}},
    {{65725, 68542},             {25.0f, 10.0f, 0.0f, 22.0f, 4.5f, 2.5f, 0.0f}},
    {{65733},                    {63.8f, 8.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f}},
    {{65742, 66268, 71548},      {100.0f, 29.0f, 0.0f, 92.0f, 20.0f, 8.0f, 0.0f}},
    {{65803},                    {32.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f}},
    {{65804},                    {40.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f}},
    {{65805},                    {50.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f}},
    {{65806, 66431},             {63.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f}},
    {{65807},                    {80.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f}},
    {{65808},                    {100.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f}},
    {{65836},                    {32.0f, 10.0f, 0.0f, 26.96f, 4.85f, 4.5f, 0.0f}},
    {{65837},                    {40.0f, 12.0f, 0.0f, 36.9f, 5.85f, 4.5f, 0.0f}},
    {{65838},                    {50.0f, 16.0f, 0.0f, 42.7f, 8.9f, 7.5f, 0.0f}},
    {{65839},                    {63.0f, 18.0f, 0.0f, 55.7f, 9.9f, 7.5f, 0.0f}},
    {{65840},                    {80.0f, 20.0f, 0.0f, 72.7f, 11.2f, 7.5f, 0.0f}},
    {{66032},                    {80.0f, 15.2f, 3.2f, 32.4f, 0.0f, 0.0f, 0.0f}},
    {{66033},                    {82.55f, 19.1f, 3.2f, 76.5f, 11.1f, 0.0f, 3.75f}},
    {{66034, 66414},             {50.0f, 19.1f, 3.2f, 44.7f, 11.1f, 0.0f, 3.75f}},
    {{66035, 66417},             {63.55f, 19.1f, 3.2f, 57.4f, 11.1f, 0.0f, 3.75f}},
    {{66036, 66418},             {82.55f, 19.1f, 3.2f, 70.1f, 11.1f, 0.0f, 3.75f}},
    {{66037, 66420},             {98.45f, 19.1f, 3.2f, 91.25f, 11.1f, 0.0f, 3.75f}},
    {{66038, 66415},             {46.0f, 22.0f, 2.0f, 38.0f, 11.1f, 0.0f, 3.75f}},
    {{66039, 66424},             {63.0f, 27.0f, 2.0f, 53.0f, 11.1f, 0.0f, 3.75f}},
    {{66040, 66419},             {85.0f, 33.0f, 3.0f, 73.0f, 11.1f, 0.0f, 3.75f}},
    {{66041, 66421},             {100.0f, 38.0f, 3.0f, 85.0f, 11.1f, 0.0f, 3.75f}},
    {{66050, 66051},             {60.0f, 40.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f}},
    {{66247},                    {156.0f, 19.2f, 3.2f, 60.2f, 0.0f, 0.0f, 0.0f}},
    {{66258, 71550},             {160.0f, 36.0f, 0.0f, 150.0f, 21.0f, 9.0f, 0.0f}},
    {{66259},                    {40.0f, 20.0f, 1.5f, 0.0f, 8.0f, 2.5f, 0.0f}},
    {{66260},                    {63.0f, 22.0f, 2.0f, 0.0f, 12.0f, 3.0f, 0.0f}},
    {{66261},                    {50.0f, 20.0f, 1.5f, 0.0f, 10.0f, 3.0f, 0.0f}},
    {{66262},                    {80.0f, 30.0f, 2.0f, 0.0f, 12.0f, 3.5f, 0.0f}},
    {{66269},                    {155.0f, 19.1f, 3.2f, 149.0f, 11.1f, 0.0f, 3.75f}},
    {{66272},                    {155.0f, 19.1f, 3.2f, 0.0f, 11.1f, 0.0f, 3.75f}},
    {{66315, 66416},             {53.0f, 22.0f, 2.0f, 46.0f, 11.1f, 0.0f, 3.75f}},
    {{66422},                    {0.0f, 19.1f, 0.0f, 0.0f, 11.1f, 0.0f, 3.75f}},
    {{66443},                    {125.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f}},
    {{68537, 68538},             {9.2f, 3.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f}},
    // clang-format on
};

// One row per run of codes (first to last, both included) that belongs to a group.
struct group_range {
  interface_group group;
  // Both bounds are inclusive; a single code is written with first equal to last.
  std::int32_t first;
  std::int32_t last;
};

// clang-format off
constexpr group_range group_ranges[] = {
    {interface_group::A, 65836, 65841},
    {interface_group::B, 65540, 65542}, {interface_group::B, 66032, 66032}, {interface_group::B, 66247, 66247},
    {interface_group::C, 66038, 66041}, {interface_group::C, 66315, 66315}, {interface_group::C, 66415, 66415},
    {interface_group::C, 66419, 66419}, {interface_group::C, 66421, 66421}, {interface_group::C, 66424, 66424},
    {interface_group::D, 65537, 65539}, {interface_group::D, 66033, 66037}, {interface_group::D, 66269, 66269},
    {interface_group::D, 66272, 66272}, {interface_group::D, 66414, 66414}, {interface_group::D, 66417, 66418},
    {interface_group::D, 66420, 66420}, {interface_group::D, 66539, 66539}, {interface_group::D, 66542, 66542},
    {interface_group::E, 65693, 65693}, {interface_group::E, 65803, 65808}, {interface_group::E, 66443, 66443},
    {interface_group::F, 65258, 65258}, {interface_group::F, 65552, 65556}, {interface_group::F, 65700, 65700},
    {interface_group::F, 65723, 65723}, {interface_group::F, 65725, 65725}, {interface_group::F, 65736, 65736},
    {interface_group::F, 65738, 65739}, {interface_group::F, 65741, 65742}, {interface_group::F, 66268, 66268},
    {interface_group::F, 68542, 68545}, {interface_group::F, 68550, 68550}, {interface_group::F, 71547, 71550},
};
// clang-format on

}  // namespace

// Returns the group of the first range that holds the code; e.g. 66035 lies in 66033 to 66037 and
// gives D, and 65554 lies in 65552 to 65556 and gives F.
interface_group interface_group_of(std::int32_t code) {
  for (const group_range& range : group_ranges)
    if (code >= range.first && code <= range.last) return range.group;
  // Any code outside every range, including 0, gives none.
  return interface_group::none;
}

// Lookup only: it never converts units and cannot raise, unlike match_size_table, whose to_single
// check applies to the converted value.
float match_size_millimetres(int table, std::int32_t code) {
  // Code 0 must be refused here because padding makes 0 a member of every short row, so the first
  // row, {65537}, would answer; e.g. table 1 would give 50.0 for code 0. A table outside 1 to 7
  // would index outside mm.
  if (table < 1 || table > 7 || code == 0) return 0.0f;
  for (const size_row& row : size_rows)
    if (std::find(row.codes.begin(), row.codes.end(), code) != row.codes.end())
      return row.mm[static_cast<std::size_t>(table - 1)];
  return 0.0f;
}

// The conversion changes the value only for an inch tool: e.g. 26.5 mm becomes 26.5 / 25.4, about
// 1.0433, while a 0 stays 0 in either unit.
float match_size_table(int table, std::int32_t code, bool tool_is_inch) {
  // The tables hold millimetres: a metric "part" in the tool's unit.
  return to_single(ConvertUnit(match_size_millimetres(table, code), false, tool_is_inch));
}

}  // namespace shapegen
