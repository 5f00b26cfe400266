// Parts of kinds 1 to 4 drawn into the outline: end mills, corner radii, drill points, relief
// tapers, necks and shanks, collision steps, diameter changes, and the errors that raise.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/system/run_time_errors.h"
#include "shapegen/geometry/contour_math.h"
#include "shapegen/geometry/tool_drawing.h"
#include "shapegen/geometry/tests/drawing_support.h"

namespace shapegen {
namespace {

using testing::end_mill;
using testing::expect_elements;

constexpr std::int16_t CUT = layer_cut;
constexpr std::int16_t SHANK = layer_shank;

class Kinds1To4 : public testing::drawing_test {};

TEST_F(Kinds1To4, EndMill) {
  EXPECT_EQ(draw(end_mill()), 5);
  // The collision step back to (0, 5) ran towards +X and was overwritten by the shank end.
  expect_elements(drawing.table, 1,
                  {{0, 0.0f, 0.0f, 0.0f, 0.0f, CUT},
                   {1, 0.0f, 0.0f, 0.0f, 5.0f, CUT},
                   {1, 0.0f, 5.0f, -20.0f, 5.0f, CUT},
                   {1, -20.0f, 5.0f, -50.0f, 5.0f, SHANK}});
  EXPECT_EQ(drawing.RunningPosition, -50.0f);
  EXPECT_TRUE(shown_errors.empty());
}

TEST_F(Kinds1To4, CornerRadiusTwo) {
  PartRecord p = end_mill();
  p.CRADIUS = 2.0f;
  draw(p);
  expect_elements(drawing.table, 2,
                  {{1, 0.0f, 0.0f, 0.0f, 3.0f, CUT},
                   {2, 0.0f, 3.0f, -2.0f, 5.0f, CUT},
                   {1, -2.0f, 5.0f, -20.0f, 5.0f, CUT},
                   {1, -20.0f, 5.0f, -50.0f, 5.0f, SHANK}});
  const ContourElement& arc = drawing.table.element(3);
  EXPECT_EQ(arc.MIDX, -2.0f);
  EXPECT_EQ(arc.MIDY, 3.0f);
  EXPECT_EQ(arc.RAD, 2.0f);
  EXPECT_EQ(arc.SA, 0.0f);
  EXPECT_EQ(arc.EA, DegToRad(90.0f));
  EXPECT_FLOAT_EQ(arc.PMIDX, static_cast<float>(-(2.0 - 2.0 * std::sin(DegToRad(45.0f)))));
  EXPECT_FLOAT_EQ(arc.PMIDY, static_cast<float>(3.0 + 2.0 * std::cos(DegToRad(45.0f))));
}

TEST_F(Kinds1To4, CornerArcWithAFreeAngleKeepsItsPointOnTheArc) {
  PartRecord p = end_mill();
  p.CRADIUS = 2.0f;
  p.CFREEARC = 200.0f;  // F = -20: the arc sweeps 110 degrees
  draw(p);
  const ContourElement& arc = drawing.table.element(3);
  ASSERT_EQ(arc.kind, arc_element);
  EXPECT_EQ(arc.EA, DegToRad(110.0f));
  const double start_angle = std::atan2(arc.y1 - arc.MIDY, arc.x1 - arc.MIDX);
  const double end_angle = std::atan2(arc.y2 - arc.MIDY, arc.x2 - arc.MIDX);
  const double point_angle = std::atan2(arc.PMIDY - arc.MIDY, arc.PMIDX - arc.MIDX);
  EXPECT_NEAR(start_angle, 0.0, 1e-5);
  EXPECT_NEAR(end_angle, arc.EA, 1e-5);
  EXPECT_NEAR(point_angle, arc.EA / 2, 1e-5);
  EXPECT_NEAR(std::hypot(arc.x2 - arc.MIDX, arc.y2 - arc.MIDY), 2.0, 1e-5);
  EXPECT_NEAR(std::hypot(arc.PMIDX - arc.MIDX, arc.PMIDY - arc.MIDY), 2.0, 1e-5);
}

TEST_F(Kinds1To4, DrillPointBecomesACone) {
  PartRecord p = end_mill();
  p.CArC = 118.0f;
  p.DMNOSE = 0.0f;
  draw(p);
  const float cone_x = static_cast<float>(-5.0 / std::tan(DegToRad(59.0f)));
  EXPECT_NEAR(cone_x, -3.004f, 0.001f);
  expect_elements(drawing.table, 1,
                  {{0, 0.0f, 0.0f, 0.0f, 0.0f, CUT},
                   {1, 0.0f, 0.0f, 0.0f, 0.0f, CUT},  // the face of a pointed tip has length 0
                   {1, 0.0f, 0.0f, cone_x, 5.0f, CUT},
                   {1, cone_x, 5.0f, -20.0f, 5.0f, CUT},
                   {1, -20.0f, 5.0f, -50.0f, 5.0f, SHANK}});
}

TEST_F(Kinds1To4, PointAngleOf180OrZeroIsNoDrill) {
  for (const float point_angle : {0.0f, 180.0f}) {
    PartRecord p = end_mill();
    p.CArC = point_angle;
    draw(p);
    EXPECT_EQ(drawing.table.element(2).y2, 5.0f) << point_angle;  // the flat face
    EXPECT_EQ(drawing.table.element(3).x2, -20.0f) << point_angle;
  }
}

TEST_F(Kinds1To4, MainAngleOf45IsDrawnAsReliefTaper) {
  PartRecord p = end_mill();
  p.CMAINARC = 45.0f;
  p.DMC = 4.0f;
  draw(p);
  // clang-format off
  expect_elements(drawing.table, 2,
                 {{1, 0.0f, 0.0f, 0.0f, 2.0f, CUT},
                  {1, 0.0f, 2.0f, -3.0f, 5.0f, CUT},
                  {1, -3.0f, 5.0f, -20.0f, 5.0f, CUT}},
                 1e-6f);
  // clang-format on
}

TEST_F(Kinds1To4, ReliefTaperBeyondTheCuttingLengthContinuesOnShank) {
  PartRecord p = end_mill();
  p.CMAINARC = 45.0f;
  p.DMC = 4.0f;
  p.Clength = 2.0f;
  draw(p);
  expect_elements(drawing.table, 3,
                  {{1, 0.0f, 2.0f, -2.0f, 4.0f, CUT},
                   {1, -2.0f, 4.0f, -3.0f, 5.0f, SHANK},
                   {1, -3.0f, 5.0f, -50.0f, 5.0f, SHANK}},  // the cutting-length line ran towards +X
                  1e-6f);
}

TEST_F(Kinds1To4, NeckStepAndShankAtTheNeckRadius) {
  PartRecord p = end_mill();
  p.NECKDIA = 8.0f;
  draw(p);
  expect_elements(drawing.table, 3,
                  {{1, 0.0f, 5.0f, -20.0f, 5.0f, CUT},
                   {1, -20.0f, 5.0f, -20.0f, 4.0f, CUT},
                   {1, -20.0f, 4.0f, -50.0f, 4.0f, SHANK}});
}

TEST_F(Kinds1To4, UsableLengthLongerThanThePartEndsAtThePartsEnd) {
  PartRecord p = end_mill();
  p.ZCONFLICT = 40.0f;
  p.DMCONFLICT = 12.0f;
  p.uselength = 60.0f;  // U = L
  draw(p);
  // The collision step to (-40, 6) ran towards +X and was overwritten by the shank end, which
  // has length 0 here.
  expect_elements(drawing.table, 4, {{1, -20.0f, 5.0f, -50.0f, 5.0f, SHANK}, {1, -50.0f, 5.0f, -50.0f, 5.0f, SHANK}});
  EXPECT_EQ(drawing.table.ElementIndex(), 6);
}

TEST_F(Kinds1To4, CollisionStepComparesTheDiameterWithTheRadius) {
  // The outline stands at radius 5, the conflict diameter is 8: 8 > 5 draws a step down to 4.
  PartRecord p = end_mill();
  p.ZCONFLICT = 40.0f;
  p.DMCONFLICT = 8.0f;
  draw(p);
  expect_elements(drawing.table, 4,
                  {{1, -20.0f, 5.0f, -30.0f, 5.0f, SHANK},
                   {1, -30.0f, 5.0f, -40.0f, 4.0f, SHANK},
                   {1, -40.0f, 4.0f, -50.0f, 4.0f, SHANK}});
}

TEST_F(Kinds1To4, DiameterChangeShiftsTheOutlineDrawnSoFar) {
  PartRecord first = end_mill();
  first.Masknr = 12;
  first.DMC = 4.0f;
  first.zinfluence = 10.0f;
  draw(first);
  const float face_y2 = drawing.table.element(1).y2;
  PartRecord second = end_mill();
  second.ADJdmval = 12.0f;
  second.DMCHANGE = true;
  draw(second, false);
  EXPECT_EQ(drawing.table.element(1).y2, face_y2 + 6.0f);
  EXPECT_EQ(drawing.table.element(2).y1, 8.0f);
  // The part itself is drawn at diameter 12 from X = 0 again.
  EXPECT_EQ(drawing.table.element(4).y2, 6.0f);
}

TEST_F(Kinds1To4, CornerRadiusCarriedFromKind13ForKinds1And3Only) {
  struct test_case {
    std::int16_t kind;
    bool arc;
  };
  for (const test_case c : {test_case{1, true}, test_case{3, true}, test_case{2, false}, test_case{4, false}}) {
    SCOPED_TRACE(c.kind);
    PartRecord radius;
    radius.Masknr = 13;
    radius.CRADIUS = 1.5f;
    draw(radius);
    EXPECT_EQ(drawing.CarriedRadius, 1.5f);
    EXPECT_EQ(drawing.RunningPosition, 0.0f);
    PartRecord p = end_mill();
    p.Masknr = c.kind;
    draw(p, false);
    const ContourElement& corner = drawing.table.element(3);
    EXPECT_EQ(corner.kind == arc_element, c.arc);
    if (c.arc) {
      EXPECT_EQ(corner.RAD, 1.5f);
    }
  }
  draw(end_mill());  // a new tool starts without a carried radius
  EXPECT_EQ(drawing.CarriedRadius, 0.0f);
  EXPECT_EQ(drawing.table.element(3).kind, line_element);
}

TEST_F(Kinds1To4, InterfaceAndClosingLine) {
  PartRecord p = end_mill();
  p.MatchM1 = 65563;  // in no group: nothing drawn
  EXPECT_EQ(draw(p), 5);
  p.MatchM1 = 65693;  // group E: plain face, no closing line
  EXPECT_EQ(draw(p), 8);
  EXPECT_EQ(drawing.table.element(7).x2, -50.0f);
  p.MatchM1 = 65554;  // group F: groove, then the closing line back to -Li
  draw(p);
  const ContourElement& closing = drawing.table.previous();
  EXPECT_EQ(closing.x2, -50.0f);
  EXPECT_EQ(closing.y2, closing.y1);
  EXPECT_EQ(closing.layer, layer_no_cut);
  EXPECT_EQ(drawing.RunningPosition, -50.0f);
}

TEST_F(Kinds1To4, DivisionByATangentOfZeroRaisesAndKeepsWhatWasDrawn) {
  PartRecord p = end_mill();
  p.CRADIUS = 2.0f;
  p.CFREEARC = 270.0f;  // F = -90, so the face angle is 0
  try {
    draw(p);
    FAIL() << "no error";
  } catch (const platform::run_time_exception& e) {
    EXPECT_EQ(e.number(), 11);
    EXPECT_EQ(e.description(), L"Division by zero");
  }
  EXPECT_EQ(drawing.table.ElementIndex(), 2);  // the start point stays
  EXPECT_EQ(drawing.RunningPosition, 0.0f);
}

TEST_F(Kinds1To4, BackTaperWithFreeAngle90AtTheCuttingLengthRaises) {
  PartRecord p = end_mill();
  p.CFREEARC = 90.0f;
  p.CMAINARC = 60.0f;
  p.Clength = 5.0f;
  EXPECT_THROW(draw(p), platform::run_time_exception);
}

TEST_F(Kinds1To4, KindsWithoutOutline) {
  for (const std::int16_t kind : {0, 10, 11, 14}) {
    PartRecord p = end_mill();
    p.Masknr = kind;
    EXPECT_EQ(draw(p), 1) << kind;
    EXPECT_EQ(drawing.RunningPosition, 0.0f);
  }
}

}  // namespace
}  // namespace shapegen
