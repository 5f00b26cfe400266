// Parts of kinds 5 and 6 drawn into the outline: drill cones, rounded corners, tip widths, noses
// with their relief cones, diameter changes, collisions and chamfers.
#include <gtest/gtest.h>

#include <cmath>

#include "shapegen/geometry/contour_math.h"
#include "shapegen/geometry/tool_drawing.h"
#include "shapegen/geometry/tests/drawing_support.h"

namespace shapegen {
namespace {

using testing::drill;
using testing::expect_elements;

constexpr std::int16_t CUT = layer_cut;
constexpr std::int16_t SHANK = layer_shank;

class Kinds5And6 : public testing::drawing_test {};

TEST_F(Kinds5And6, DrillCone) {
  draw(drill());
  const float cone_x = static_cast<float>(-5.0 / std::tan(DegToRad(59.0f)));
  EXPECT_NEAR(cone_x, -3.004f, 0.001f);
  expect_elements(drawing.table, 1,
                  {{0, 0.0f, 0.0f, 0.0f, 0.0f, CUT},
                   {1, 0.0f, 0.0f, cone_x, 5.0f, CUT},
                   {1, cone_x, 5.0f, -30.0f, 5.0f, CUT},
                   // longer than the cutting length: the step to the interface size (here the
                   // nose diameter, 10) is a chamfer of length 0 at the part's end
                   {1, -30.0f, 5.0f, -80.0f, 5.0f, SHANK},
                   {1, -80.0f, 5.0f, -80.0f, 5.0f, SHANK}});
  EXPECT_EQ(drawing.RunningPosition, -80.0f);
}

TEST_F(Kinds5And6, RoundedCornerOfKind5) {
  PartRecord p = drill();
  p.Masknr = 5;
  p.CArC = 0.0f;
  p.CRADIUS = 2.0f;
  draw(p);
  // clang-format off
  expect_elements(drawing.table, 2,
                 {{1, 0.0f, 0.0f, 0.0f, 3.0f, CUT},
                  {2, 0.0f, 3.0f, -2.0f, 5.0f, CUT},
                  {1, -2.0f, 5.0f, -30.0f, 5.0f, CUT}});
  // clang-format on
  const ContourElement& arc = drawing.table.element(3);
  EXPECT_EQ(arc.MIDX, -2.0f);
  EXPECT_EQ(arc.MIDY, 3.0f);
  EXPECT_EQ(arc.SA, 0.0f);
  EXPECT_EQ(arc.EA, DegToRad(90.0f));
  EXPECT_FLOAT_EQ(arc.PMIDX, static_cast<float>(-2.0 + 2.0 * std::sin(DegToRad(45.0f))));
  EXPECT_FLOAT_EQ(arc.PMIDY, static_cast<float>(3.0 + 2.0 * std::cos(DegToRad(45.0f))));
}

TEST_F(Kinds5And6, CornerNeedsAFlatPoint) {
  PartRecord p = drill();
  p.Masknr = 5;
  p.CArC = 120.0f;
  p.CRADIUS = 2.0f;
  draw(p);
  EXPECT_EQ(drawing.table.element(2).kind, line_element);
  EXPECT_NEAR(drawing.table.element(2).x2, -5.0 / std::tan(DegToRad(60.0f)), 1e-6);
  EXPECT_EQ(drawing.table.element(3).kind, line_element);
}

TEST_F(Kinds5And6, CarriedRadiusRoundsKind5OnlyAndIsResetPerTool) {
  PartRecord radius;
  radius.Masknr = 13;
  radius.CRADIUS = 1.5f;
  for (const std::int16_t kind : {5, 6}) {
    SCOPED_TRACE(kind);
    draw(radius);
    PartRecord p = drill();
    p.Masknr = kind;
    p.CArC = 180.0f;
    draw(p, false);
    // Kind 13 drew nothing, so the part still starts with the start point in slot 1.
    const ContourElement& corner = drawing.table.element(3);
    if (kind == 5) {
      EXPECT_EQ(corner.kind, arc_element);
      EXPECT_EQ(corner.RAD, 1.5f);
    } else {
      EXPECT_EQ(drawing.table.element(2).y2, 5.0f);  // the flat face of a 180 degree cone
      EXPECT_NEAR(drawing.table.element(2).x2, 0.0f, 1e-6f);
      EXPECT_EQ(corner.kind, line_element);
    }
  }
  PartRecord p = drill();
  p.Masknr = 5;
  p.CArC = 180.0f;
  draw(p);
  EXPECT_EQ(drawing.table.element(3).kind, line_element);
}

TEST_F(Kinds5And6, TipWidthDrawsAFaceAndShortensTheCone) {
  PartRecord p = drill();
  p.CWIDTH = 4.0f;
  draw(p);
  const float cone_x = static_cast<float>(-6.0 / 2.0 / std::tan(DegToRad(59.0f)));
  expect_elements(drawing.table, 2, {{1, 0.0f, 0.0f, 0.0f, 2.0f, CUT}, {1, 0.0f, 2.0f, cone_x, 5.0f, CUT}});
}

TEST_F(Kinds5And6, NoseAndReliefCone) {
  PartRecord p = drill();
  p.znose = 5.0f;
  p.CFREEARC = 90.0f;
  p.DMNOSE = 14.0f;
  draw(p);
  const float cone_x = drawing.table.element(2).x2;
  const float relief_x = static_cast<float>(-5.0 - 2.0 / std::tan(DegToRad(45.0f)));
  expect_elements(drawing.table, 3,
                  {{1, cone_x, 5.0f, -5.0f, 5.0f, CUT},
                   {1, -5.0f, 5.0f, relief_x, 7.0f, CUT},
                   {1, relief_x, 7.0f, -30.0f, 7.0f, CUT}});
}

TEST_F(Kinds5And6, NoseWithoutReliefAngleSkipsTheCuttingLength) {
  PartRecord p = drill();
  p.znose = 5.0f;
  p.NECKDIA = 8.0f;
  draw(p);
  const float cone_x = drawing.table.element(2).x2;
  expect_elements(drawing.table, 3, {{1, cone_x, 5.0f, -5.0f, 5.0f, CUT}, {1, -5.0f, 5.0f, -5.0f, 4.0f, CUT}});
}

TEST_F(Kinds5And6, StandardNoseIsMeasuredFromItsStart) {
  for (const bool standard : {true, false}) {
    PartRecord p = drill();
    p.znose = 5.0f;
    p.standard = standard;
    draw(p);
    const float cone_x = drawing.table.element(2).x2;
    EXPECT_EQ(drawing.table.element(3).x2, standard ? cone_x - 5.0f : -5.0f) << standard;
  }
}

TEST_F(Kinds5And6, NoseLengthIsLimitedToThePart) {
  PartRecord p = drill();
  p.znose = 100.0f;
  draw(p);
  EXPECT_EQ(drawing.table.element(3).x2, -80.0f);
}

TEST_F(Kinds5And6, NoseDiameterBelowTheDiameterCountsAsTheDiameter) {
  // DMNOSE 6 < D 10: Dn = 10, so with a relief angle the relief cone rises to radius 5 (not 3).
  PartRecord p = drill();
  p.DMNOSE = 6.0f;
  p.znose = 5.0f;
  p.CFREEARC = 30.0f;
  draw(p);
  EXPECT_EQ(drawing.table.element(4).y2, 5.0f);
}

TEST_F(Kinds5And6, DiameterChangeShiftsByHalfTheAdjustedDiameter) {
  PartRecord first;
  first.Masknr = 12;
  first.DMC = 4.0f;
  first.zinfluence = 10.0f;
  draw(first);
  PartRecord p = drill();
  p.ADJdmval = 12.0f;
  p.DMCHANGE = true;
  draw(p, false);
  EXPECT_EQ(drawing.table.element(1).y2, 8.0f);
  EXPECT_EQ(drawing.table.element(4).y2, 6.0f);  // the cone of diameter 12, in slot 4 after the unwritten slot 3
}

TEST_F(Kinds5And6, UsableLengthCollisionAndChamferToTheInterfaceSize) {
  PartRecord p = drill();
  p.uselength = 40.0f;
  p.ZCONFLICT = 50.0f;
  p.DMCONFLICT = 8.0f;
  p.MatchM1 = 65565;  // table 1: 16
  draw(p);
  // Clength 30 + |4 - 5| = 31 < 80: a chamfer from radius 4 to 8 ends the part.
  expect_elements(drawing.table, 4,
                  {{1, -30.0f, 5.0f, -40.0f, 5.0f, SHANK},
                   {1, -40.0f, 5.0f, -50.0f, 4.0f, SHANK},
                   {1, -50.0f, 4.0f, -76.0f, 4.0f, SHANK},
                   {1, -76.0f, 4.0f, -80.0f, 8.0f, SHANK}});
}

}  // namespace
}  // namespace shapegen
