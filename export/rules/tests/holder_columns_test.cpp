// Holder columns (43-58), and the holder check of tool type 16 that reads their holder style.
#include <gtest/gtest.h>

#include "export/rules/tests/fixtures/base_tools.h"
#include "export/rules/tests/fixtures/stated_values.h"

namespace qmesprit::testing {
namespace {

// The holder is at position 1 in the turning tool: an outside holder (MatchM1 65622) with A3 32, A4 95,
// G3 150, B1 95, B2 80, |Xi| 20, no corner radius, naming Sense 3.
fixture_tool holder_with(std::string name, const wchar_t* type, const cells& holder) {
  // Every holder fixture is tool 7000 of the given type, so the stated values tell the fixtures
  // apart only by name. The cells given here replace cells of the holder at position 1 and leave
  // its other values as described above.
  return turning_tool(std::move(name), type, 7000).part(1, holder);
}

// MatchM1 66266 makes the holder an inside one: type-19-inside expects HolderType 10 and
// HolderStyle 38, where the outside default of type-19-outside gives 9 and 31.
const cells inside{{"MatchM1", 66266}};
// Clears MatchM1 and sets a DMMin/DMMax pair. Only type-16-style-3 uses it, together with CMainArc
// 95, and it expects HolderStyle 3 and lead angle -5.
const cells axial{{"MatchM1", {}}, {"DMMin", 5.0}, {"DMMax", 8.0}};

// Appends the extra cells after base and returns the result. base is taken by value, so the shared
// inside and axial lists stay unchanged for the fixtures that use them later.
cells with(cells base, const cells& more) {
  // Keys are not merged: a key present in both lists appears twice, and part() decides which entry
  // counts.
  base.insert(base.end(), more.begin(), more.end());
  return base;
}

// One milling tool, whose holder columns must stay empty. Then turning tools of types 15 to 19
// that each vary a few holder cells. Last come tools for the type 16 holder check.
std::vector<fixture_tool> holder_tools() {
  // The check fixtures tie cells to checked values: a null ZNose gives no A3, UseLength 0 gives no
  // G3, CArc is reported as A4 and CFreeArc as B2. A4 values of 10 and 180 are exported while 9.5
  // and 180.5 are rejected, so both limits are inclusive.
  return {
      milling_tool("milling", L"3", 7000),
      holder_with("type-19-outside", L"19", {}),
      holder_with("type-19-outside-angle", L"19", {{"ArcInfluence", 5.0}}),
      holder_with("type-19-inside", L"19", inside),
      holder_with("type-18-outside-angle", L"18", {{"ArcInfluence", 5.0}}),
      holder_with("type-18-no-length", L"18", {{"ArcInfluence", 5.0}, {"UseLength", 0.0}}),
      holder_with("type-16-style-16", L"16", {{"CRadius", 0.4}, {"Sense", 2}, {"CMainArc", 90.0}, {"NeckDia", 6.0}}),
      holder_with("type-16-style-3", L"16", with(axial, {{"CRadius", 0.0}, {"Sense", 3}, {"CMainArc", 95.0}})),
      holder_with("type-16-style-9", L"16", {{"CRadius", 0.0}, {"Sense", 1}, {"CArc", 100.0}}),
      holder_with("type-16-style-45", L"16", with(inside, {{"UseLength", -2.0}})),
      holder_with("type-16-style-37", L"16", inside),
      holder_with("type-15-sense-3", L"15", {}),
      holder_with("type-15-sense-4", L"15", {{"Sense", 4}}),
      holder_with("type-15-sense-null", L"15", {{"Sense", {}}}),
      holder_with("type-17-style-25", L"17", {{"ArcInfluence", 5.0}, {"XInfluence", -4.0}, {"MatchSize1", 10.0}}),
      holder_with("type-17-style-46", L"17", with(inside, {{"XInfluence", 0.0}})).part(2, {{"XInfluence", -3.0}}),
      holder_with("comment-design-null", L"15", {{"Design", {}}}),
      // the holder check of type 16
      holder_with("check-a3-missing", L"16", {{"CRadius", 0.4}, {"Sense", 1}, {"ZNose", {}}}),
      holder_with("check-a4-10", L"16", {{"Sense", 1}, {"UseLength", 30.0}, {"CArc", 10.0}}),
      holder_with("check-a4-180", L"16", {{"Sense", 1}, {"UseLength", 30.0}, {"CArc", 180.0}}),
      holder_with("check-a4-180.5", L"16", {{"Sense", 1}, {"UseLength", 30.0}, {"CArc", 180.5}}),
      holder_with("check-a4-9.5", L"16", {{"Sense", 1}, {"UseLength", 30.0}, {"CArc", 9.5}}),
      holder_with("check-g3-missing", L"16", {{"Sense", 1}, {"UseLength", 0.0}}),
      holder_with("check-b2-200", L"16", {{"CMainArc", 0.0}, {"UseLength", 30.0}, {"CArc", 90.0}, {"CFreeArc", 200.0}}),
  };
}

// The holder geometry check mark is expected as 1 for type-16-style-37 and check-a4-10, and empty
// for the type 17 fixture type-17-style-46.
TEST(HolderColumns, StatedValues) {
  // A single run with default options exports every fixture, so each expectation below reads from
  // this one result.
  const run_result run = run_tools({"holders", {}, {}}, holder_tools());
  // The table is built in code so the blank milling rows need not be written out.
  // comment-design-null shows that a null Design leaves an empty field between the two separators
  // instead of dropping it.
  std::vector<stated_value> table;
  // The milling tool must leave each of these sixteen holder columns empty.
  for (const char* column :
       {"HolderID", "HolderType", "HolderStyle", "HolderLeadAngle", "HolderHand", "HolderDimensionE",
        "HolderDimensionD", "HolderDimensionC", "HolderDimensionB", "HolderDimensionA", "HolderClearanceAngle",
        "HolderClampStyle", "HolderShankDiameter", "HolderDimensionF", "HolderBoringBarType", "HolderComment"})
    table.push_back({"milling", column, ""});
  // clang-format off
  table.insert(
      table.end(),
      {
          {"type-19-outside", "HolderID", "H-2525"},
          {"type-19-outside", "HolderType", "9"},
          {"type-19-outside", "HolderStyle", "31"},
          {"type-19-outside-angle", "HolderStyle", "32"},
          {"type-19-inside", "HolderType", "10"},
          {"type-19-inside", "HolderStyle", "38"},
          {"type-19-inside", "HolderDimensionE", "32"},
          {"type-19-inside", "HolderDimensionD", "25"},
          {"type-18-outside-angle", "HolderType", "8"},
          {"type-18-outside-angle", "HolderStyle", "28"},
          {"type-18-outside-angle", "HolderDimensionD", "32"},
          {"type-18-outside-angle", "HolderDimensionE", "150"},
          {"type-18-no-length", "HolderDimensionE", "12.9"},
          {"type-16-style-16", "HolderType", "1"},
          {"type-16-style-16", "HolderStyle", "16"},
          {"type-16-style-16", "HolderLeadAngle", "0"},
          {"type-16-style-16", "HolderDimensionF", "6"},
          {"type-16-style-16", "HolderDimensionE", "32"},
          {"type-16-style-3", "HolderStyle", "3"},
          {"type-16-style-3", "HolderLeadAngle", "-5"},
          {"type-16-style-3", "HolderDimensionE", "150"},
          {"type-16-style-9", "HolderStyle", "9"},
          {"type-16-style-9", "HolderLeadAngle", "40"},
          {"type-16-style-45", "HolderType", "10"},
          {"type-16-style-45", "HolderStyle", "45"},
          {"type-16-style-45", "HolderDimensionA", "152"},
          {"type-16-style-45", "HolderLeadAngle", "10"},
          {"type-16-style-45", "HolderDimensionE", ""},
          {"type-16-style-45", "HolderDimensionF", "20"},
          {"type-16-style-37", "HolderStyle", "37"},
          {"type-16-style-37", "HolderDimensionE", ""},
          {"type-16-style-37", "HolderDimensionF", "20"},
          {"type-16-style-37", "HolderDimensionD", "25"},
          {"type-16-style-37", "HolderShankDiameter", "25"},
          {"type-15-sense-3", "HolderHand", "2"},
          {"type-15-sense-4", "HolderHand", "1"},
          {"type-15-sense-null", "HolderHand", "1"},
          {"type-15-sense-3", "HolderStyle", "27"},
          {"type-15-sense-3", "HolderType", "2"},
          {"type-15-sense-3", "HolderLeadAngle", "0"},
          {"type-15-sense-3", "HolderClearanceAngle", "0"},
          {"type-15-sense-3", "HolderClampStyle", "0"},
          {"type-15-sense-3", "HolderBoringBarType", "0"},
          {"type-15-sense-3", "HolderDimensionC", "150"},
          {"type-15-sense-3", "HolderDimensionB", "25"},
          {"type-15-sense-3", "HolderComment", "Holder 2525 - PCLNR - M12"},
          {"comment-design-null", "HolderComment", "Holder 2525 -  - M12"},
          {"type-17-style-25", "HolderStyle", "25"},
          {"type-17-style-25", "HolderDimensionA", "10"},
          {"type-17-style-25", "HolderDimensionF", "9"},
          {"type-17-style-46", "HolderStyle", "46"},
          {"type-17-style-46", "HolderDimensionF", "3"},
          {"type-17-style-46", "geomcheck:holder_geometry_checked", ""},
          {"check-a3-missing", "outcome", "rejected: The holder has no nose length A3."},
          {"check-a4-10", "outcome", "exported"},
          {"check-a4-10", "geomcheck:holder_geometry_checked", "1"},
          {"check-a4-180", "outcome", "exported"},
          {"check-a4-180.5", "outcome", "rejected: Holder angle A4 180.5 is above 180 degrees."},
          {"check-a4-9.5", "outcome", "rejected: Holder angle A4 9.5 is below 10 degrees."},
          {"check-g3-missing", "outcome", "rejected: The holder has no length G3."},
          {"check-b2-200", "outcome", "rejected: Holder angle B2 200 is above 180 degrees."},
          {"type-16-style-37", "geomcheck:holder_geometry_checked", "1"},
      });
  // clang-format on
  expect_stated_values({run}, table);
}

}  // namespace
}  // namespace qmesprit::testing
