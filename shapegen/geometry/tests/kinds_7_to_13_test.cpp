// Parts of kinds 7, 8, 9, 12 and 13 drawn into the outline: pointed parts, faces and sections,
// necks, collisions, fillets, and the radius kind 13 carries to the next part.
#include <gtest/gtest.h>

#include <cmath>

#include "shapegen/geometry/contour_math.h"
#include "shapegen/geometry/tool_drawing.h"
#include "shapegen/geometry/tests/drawing_support.h"

namespace shapegen {
namespace {

using testing::append_line;
using testing::expect_elements;
using testing::start_outline;

// Short names for the three layer codes, so each expected element row below fits on one line.
constexpr std::int16_t CUT = layer_cut;
constexpr std::int16_t SHANK = layer_shank;
constexpr std::int16_t NOCUT = layer_no_cut;

// The kind 7 part of the worked example.
PartRecord pointed_part() {
  // With these values, Kind7Chain expects a tip line up to radius 1 (DMNOSE 2), a rise to radius 5
  // at -3 (znose, DMC 10), and cutting to -20 (Clength). Then a neck at radius 2.5 (NECKDIA 5),
  // shank to -35 (ZCONFLICT), a rise to radius 8 (MATCHSIZE1 16) and a line to -50 (zinfluence).
  PartRecord p;
  p.Masknr = 7;
  p.zinfluence = 50.0f;
  p.znose = 3.0f;
  p.Clength = 20.0f;
  p.ZCONFLICT = 35.0f;
  p.DMC = 10.0f;
  p.NECKDIA = 5.0f;
  p.MATCHSIZE1 = 16.0f;
  p.CArC = 118.0f;
  p.DMNOSE = 2.0f;
  return p;
}

class LaterKinds : public testing::drawing_test {
 protected:
  // An outline that ends at (x, y) on the given layer, with the next part starting at x.
  void outline_ending_at(float x, float y, std::int16_t layer) {
    start_outline(drawing.table);
    append_line(drawing.table, 0.0f, y, x, y, layer);
    drawing.RunningPosition = x;
  }
};

TEST_F(LaterKinds, Kind7Chain) {
  draw(pointed_part());
  // With CArC 118 the tip point lies at X = tan(31°), and 31 is 90 - 118 / 2.
  const float tip_x = static_cast<float>(std::tan(DegToRad(31.0f)));
  EXPECT_NEAR(tip_x, 0.601f, 0.001f);
  expect_elements(drawing.table, 1,
                  {{0, tip_x, 0.0f, 0.0f, 0.0f, CUT},  // only the tip point's start is written
                   {1, tip_x, 0.0f, 0.0f, 1.0f, CUT},
                   {1, 0.0f, 1.0f, -3.0f, 5.0f, CUT},
                   {1, -3.0f, 5.0f, -20.0f, 5.0f, CUT},
                   {1, -20.0f, 5.0f, -20.0f, 2.5f, CUT},
                   {1, -20.0f, 2.5f, -35.0f, 2.5f, SHANK},
                   {1, -35.0f, 2.5f, -40.5f, 8.0f, SHANK},
                   {1, -40.5f, 8.0f, -50.0f, 8.0f, SHANK}});
  // Elements 1 to 8 are used, so the first free slot is 9. The position moves back by zinfluence,
  // from 0 to -50.
  EXPECT_EQ(drawing.table.ElementIndex(), 9);
  EXPECT_EQ(drawing.RunningPosition, -50.0f);
}

TEST_F(LaterKinds, Kind7WithoutPointAngleHasARadialTip) {
  PartRecord p = pointed_part();
  p.CArC = 0.0f;
  draw(p);
  expect_elements(drawing.table, 1, {{0, 0.0f, 0.0f, 0.0f, 0.0f, CUT}, {1, 0.0f, 0.0f, 0.0f, 1.0f, CUT}});
}

// Sixty percent of DMC 10 is 6. A neck of 8 is cut to 6, a neck of 5 stays, and a neck of 0
// becomes 6. The check on p shows that the value is written back into the record that was passed
// in.
TEST_F(LaterKinds, Kind7LimitsTheNeckTo60PercentAndKeepsItInThePart) {
  struct test_case {
    float neck, expected;
  };
  for (const test_case c : {test_case{8.0f, 6.0f}, test_case{5.0f, 5.0f}, test_case{0.0f, 6.0f}}) {
    PartRecord p = pointed_part();
    p.NECKDIA = c.neck;
    draw(p);
    EXPECT_EQ(p.NECKDIA, c.expected) << c.neck;
    EXPECT_EQ(drawing.table.element(5).y2, c.expected / 2) << c.neck;
  }
}

// Elements 7 and 8 use half of the table's 22 in place of MATCHSIZE1, so both end at radius 11.
TEST_F(LaterKinds, Kind7TakesTheInterfaceSizeFromTheTable) {
  PartRecord p = pointed_part();
  p.MatchM1 = 65566;  // table 1: 22, in no group
  draw(p);
  EXPECT_EQ(drawing.table.element(7).y2, 11.0f);
  EXPECT_EQ(drawing.table.element(8).y2, 11.0f);
}

// The outline ends at radius 8. DMC 12 gives radius 6, a step down that keeps SHANK. DMC 20 gives
// radius 10, a step up drawn on NOCUT.
TEST_F(LaterKinds, Kind8FaceContinuesTheLayerOnlyWhenItStepsDown) {
  for (const float dmc : {12.0f, 20.0f}) {
    outline_ending_at(-60.0f, 8.0f, SHANK);
    PartRecord p;
    p.Masknr = 8;
    p.DMC = dmc;
    p.zinfluence = 30.0f;
    draw(p, false);
    const ContourElement& face = drawing.table.element(3);
    EXPECT_EQ(face.x1, -60.0f);
    EXPECT_EQ(face.y1, 8.0f);
    EXPECT_EQ(face.x2, -60.0f);
    EXPECT_EQ(face.y2, dmc / 2);
    EXPECT_EQ(face.layer, dmc == 12.0f ? SHANK : NOCUT);
  }
}

// The face rises to radius 10 (DMC 20), and the neck falls to radius 7 (NECKDIA 14) at -60 - 10 =
// -70. The collision diameter 16 (radius 8) then runs to -60 - 33 = -93, while RunningPosition
// moves only by 3 - 30 = -27, to -87.
TEST_F(LaterKinds, Kind8SectionWithNeckConflictAndLength) {
  outline_ending_at(-60.0f, 8.0f, SHANK);
  PartRecord p;
  p.Masknr = 8;
  p.DMC = 20.0f;
  p.NECKDIA = 14.0f;
  p.DMCONFLICT = 16.0f;
  p.ZCONFLICT = 10.0f;
  p.zinfluence = 30.0f;
  p.Z1 = 5.0f;
  p.Z1min = 2.0f;  // Z0 = 3: the advance is 3 - 30, the section's length 30 + 3
  draw(p, false);
  expect_elements(drawing.table, 3,
                  {{1, -60.0f, 8.0f, -60.0f, 10.0f, NOCUT},
                   {1, -60.0f, 10.0f, -70.0f, 7.0f, NOCUT},
                   {1, -70.0f, 7.0f, -70.0f, 8.0f, NOCUT},
                   {1, -70.0f, 8.0f, -93.0f, 8.0f, NOCUT}});
  EXPECT_EQ(drawing.RunningPosition, -87.0f);
}

// A clutch part appends nothing, so the first free slot stays 3 and the position stays at -60.
TEST_F(LaterKinds, Kind8WithClutchDrawsNothing) {
  outline_ending_at(-60.0f, 8.0f, SHANK);
  PartRecord p;
  p.Masknr = 8;
  p.DMC = 20.0f;
  p.zinfluence = 30.0f;
  p.clutch = true;
  EXPECT_EQ(draw(p, false), 3);
  EXPECT_EQ(drawing.RunningPosition, -60.0f);
}

// A kind 9 holder whose ZMAX (20) is shorter than its zinfluence (60); the tests below change one
// field at a time.
PartRecord holder() {
  PartRecord p;
  p.Masknr = 9;
  p.DMC = 40.0f;
  p.ZMAX = 20.0f;
  p.zinfluence = 60.0f;
  return p;
}

// The missing diameter gives exactly one message; nothing is appended and the position is
// unchanged.
TEST_F(LaterKinds, Kind9WithoutDiameterShowsOneMessageAndDrawsNothing) {
  outline_ending_at(-60.0f, 8.0f, SHANK);
  PartRecord p = holder();
  p.DMC = 0.0f;
  EXPECT_EQ(draw(p, false), 3);
  EXPECT_EQ(shown_errors, std::vector<std::wstring>{L"No diameter A1 (DMC) defined for tool holder"});
  EXPECT_EQ(drawing.RunningPosition, -60.0f);
}

// The extra two-element Zmin section appears only for a Zmin above some value between 0.02 and
// 0.03. Either way the closing line starts at -60 - ZMAX = -80 on radius 15 (NECKDIA 30).
TEST_F(LaterKinds, Kind9SectionsAndClosingLineWithoutInterface) {
  struct test_case {
    float zmin;
    int elements;  // face, optional Zmin section (2), ZMAX section, closing line
  };
  for (const test_case c : {test_case{0.02f, 3}, test_case{0.03f, 5}}) {
    SCOPED_TRACE(c.zmin);
    outline_ending_at(-60.0f, 8.0f, SHANK);
    PartRecord p = holder();
    p.Zmin = c.zmin;
    p.NECKDIA = 30.0f;
    draw(p, false);
    EXPECT_EQ(drawing.table.ElementIndex(), 3 + c.elements);
    const ContourElement& closing = drawing.table.previous();
    EXPECT_EQ(closing.x1, -80.0f);
    EXPECT_EQ(closing.y1, 15.0f);
    EXPECT_EQ(closing.x2, -120.0f);  // RP - H
    EXPECT_EQ(closing.y2, 15.0f);
    EXPECT_EQ(closing.layer, NOCUT);
    EXPECT_EQ(drawing.RunningPosition, -120.0f);
  }
}

// A ZCONFLICT of 50 lies inside the holder's length of 60 and adds one element; 70 lies beyond it
// and adds none.
TEST_F(LaterKinds, Kind9CollisionOnlyWithinItsLength) {
  for (const float conflict : {50.0f, 70.0f}) {
    outline_ending_at(-60.0f, 8.0f, SHANK);
    PartRecord p = holder();
    p.ZCONFLICT = conflict;
    p.DMCONFLICT = 44.0f;
    draw(p, false);
    // face, ZMAX section, [collision], closing line
    EXPECT_EQ(drawing.table.ElementIndex(), conflict < 60.0f ? 7 : 6) << conflict;
  }
}

// The fillet of radius 2 replaces the corner at (-94, 10). The line stops 2 short of it at -92,
// and the arc ends 2 above it at radius 12.
TEST_F(LaterKinds, Kind9FilletJoinsTheInterface) {
  outline_ending_at(-60.0f, 8.0f, SHANK);
  PartRecord p = holder();
  p.DMC = 20.0f;
  p.MatchM1 = 65554;  // T1 = 50: the interface face rises from radius 10 to 25
  p.CRADIUS = 2.0f;
  draw(p, false);
  // H - RP = 120 is the interface position; its first line ends at -120 + 26 + 2.
  const ContourElement& line = drawing.table.element(5);
  EXPECT_EQ(line.x2, -92.0f);
  const ContourElement& arc = drawing.table.element(6);
  EXPECT_EQ(arc.kind, arc_element);
  EXPECT_EQ(arc.RAD, 2.0f);
  EXPECT_EQ(arc.x2, -94.0f);
  EXPECT_EQ(arc.y2, 12.0f);
}

// The face rises to radius 10 (DMC 20), a step at -65 (ZCONFLICT 5) rises to radius 12 (DMCONFLICT
// 24), and the section ends at -90. The position moves by the full zinfluence of 30, not by Z0 -
// 30.
TEST_F(LaterKinds, Kind12PlainSection) {
  outline_ending_at(-60.0f, 8.0f, SHANK);
  PartRecord p;
  p.Masknr = 12;
  p.DMC = 20.0f;
  p.DMCONFLICT = 24.0f;
  p.ZCONFLICT = 5.0f;
  p.zinfluence = 30.0f;
  p.Z1 = 5.0f;
  p.Z1min = 2.0f;  // no effect on kind 12
  draw(p, false);
  expect_elements(drawing.table, 3,
                  {{1, -60.0f, 8.0f, -60.0f, 10.0f, NOCUT},
                   {1, -60.0f, 10.0f, -65.0f, 10.0f, NOCUT},
                   {1, -65.0f, 10.0f, -65.0f, 12.0f, NOCUT},
                   {1, -65.0f, 12.0f, -90.0f, 12.0f, NOCUT}});
  EXPECT_EQ(drawing.RunningPosition, -90.0f);
}

// Without zinfluence only the face is appended, in slot 3, leaving 4 as the first free slot. The
// position does not move.
TEST_F(LaterKinds, Kind12WithoutLengthDrawsOnlyItsFace) {
  outline_ending_at(-60.0f, 8.0f, SHANK);
  PartRecord p;
  p.Masknr = 12;
  p.DMC = 20.0f;
  EXPECT_EQ(draw(p, false), 4);
  EXPECT_EQ(drawing.RunningPosition, -60.0f);
}

// Kind 13 appends nothing and does not move the position; only CarriedRadius changes.
TEST_F(LaterKinds, Kind13OnlyCarriesItsRadius) {
  outline_ending_at(-60.0f, 8.0f, SHANK);
  PartRecord p;
  p.Masknr = 13;
  p.CRADIUS = 1.5f;
  p.zinfluence = 30.0f;
  EXPECT_EQ(draw(p, false), 3);
  EXPECT_EQ(drawing.CarriedRadius, 1.5f);
  EXPECT_EQ(drawing.RunningPosition, -60.0f);
}

}  // namespace
}  // namespace shapegen
