// A part's machine-side interface drawn into the outline: each group's face and groove, inch tools,
// outlines beyond its radius, straightening, and fillets.
#include <gtest/gtest.h>

#include <cmath>

#include "shapegen/geometry/contour_math.h"
#include "shapegen/geometry/interface_contour.h"
#include "shapegen/geometry/tests/drawing_support.h"

namespace shapegen {
namespace {

using testing::append_line;
using testing::expect_elements;
using testing::start_outline;

constexpr std::int16_t N = layer_no_cut;

TEST(InterfaceContour, GroupDDrawsFaceAndGroove) {
  ContourTable table;
  start_outline(table);
  append_line(table, 0.0f, 20.0f, -10.0f, 20.0f, layer_shank);  // slot 2 ends at (-10, 20)
  EXPECT_TRUE(BuildInterfaceContour(table, 65537, 40.0f, 0.0, false));
  expect_elements(table, 3,
                  {{1, -10.0f, 20.0f, -20.9f, 20.0f, N},
                   {1, -20.9f, 20.0f, -20.9f, 25.0f, N},
                   {1, -20.9f, 25.0f, -24.416666f, 25.0f, N},
                   {1, -24.416666f, 25.0f, -25.391666f, 22.15f, N},
                   {1, -25.391666f, 22.15f, -29.141666f, 22.15f, N},
                   {1, -29.141666f, 22.15f, -30.116666f, 25.0f, N}});
  EXPECT_EQ(table.ElementIndex(), 9);
}

TEST(InterfaceContour, InchToolsUseTheTableInInches) {
  ContourTable table;
  start_outline(table);
  append_line(table, 0.0f, 0.5f, -0.5f, 0.5f, layer_shank);
  EXPECT_TRUE(BuildInterfaceContour(table, 65537, 2.0f, 0.0, true));
  const float T1 = static_cast<float>(50.0 / 25.4);
  const float T2 = static_cast<float>(static_cast<double>(19.1f) / 25.4);
  EXPECT_EQ(table.element(3).x2, static_cast<float>(-2.0 + T2));
  EXPECT_EQ(table.element(4).y2, static_cast<float>(T1 / 2.0));
}

TEST(InterfaceContour, PlainGroupsEndAtThePositionAndCodesWithoutGroupDrawNothing) {
  ContourTable table;
  start_outline(table);
  append_line(table, 0.0f, 10.0f, -10.0f, 10.0f, layer_shank);
  EXPECT_FALSE(BuildInterfaceContour(table, 65693, 40.0f, 0.0, false));
  expect_elements(table, 3,
                  {{1, -10.0f, 10.0f, -40.0f, 10.0f, N},
                   {1, -40.0f, 10.0f, -40.0f, 12.5f, N},
                   {1, -40.0f, 12.5f, -40.0f, 12.5f, N}});  // zero length, removed when the outline closes
  EXPECT_EQ(table.ElementIndex(), 6);

  const std::int16_t before = table.ElementIndex();
  EXPECT_FALSE(BuildInterfaceContour(table, 66050, 40.0f, 0.0, false));
  EXPECT_EQ(table.ElementIndex(), before);
}

TEST(InterfaceContour, GroupAWithoutTableValuesIsDrawnWithZeros) {
  ContourTable table;
  start_outline(table);
  append_line(table, 0.0f, 0.0f, -10.0f, 0.0f, layer_shank);
  EXPECT_TRUE(BuildInterfaceContour(table, 65841, 40.0f, 0.0, false));
  // Every line ends at (-40, 0); the first is kept, the rest have length 0 and are kept too.
  for (int slot = 3; slot < table.ElementIndex(); ++slot) {
    EXPECT_EQ(table.element(slot).x2, -40.0f);
    EXPECT_EQ(table.element(slot).y2, 0.0f);
  }
  EXPECT_EQ(table.ElementIndex(), 9);
}

TEST(InterfaceContour, AnOutlineOutsideTheInterfaceRadiusShortensTheFirstLine) {
  ContourTable table;
  start_outline(table);
  append_line(table, 0.0f, 30.0f, -10.0f, 30.0f, layer_shank);
  // Code 65554: T1 = 50, T2 = 26, so f = 25 - 30 = -5.
  EXPECT_TRUE(BuildInterfaceContour(table, 65554, 40.0f, 0.0, false));
  EXPECT_EQ(table.element(3).x2, -19.0f);  // -40 + 26 - 5
  // The face to (-14, 25) and the groove's first flank to (-18.5, 25) ran towards +X and were
  // dropped; the groove's second flank starts at (-19, 30).
  EXPECT_EQ(table.element(4).x1, -19.0f);
  EXPECT_EQ(table.element(4).y1, 30.0f);
  EXPECT_FLOAT_EQ(table.element(4).x2, -20.3f);
  EXPECT_EQ(table.element(4).y2, 21.5f);
}

TEST(InterfaceContour, StraighteningMovesLineEndsBackwards) {
  ContourTable table;
  start_outline(table);
  append_line(table, 0.0f, 20.0f, -21.0f, 20.0f, layer_shank);    // slot 2
  append_line(table, -21.0f, 20.0f, -25.0f, 20.0f, layer_shank);  // slot 3
  EXPECT_TRUE(BuildInterfaceContour(table, 65537, 40.0f, 0.0, false));
  expect_elements(table, 2,
                  {{1, 0.0f, 20.0f, -20.9f, 20.0f, layer_shank},
                   {1, -20.9f, 20.0f, -20.9f, 20.0f, layer_shank},
                   {1, -20.9f, 20.0f, -20.9f, 20.0f, N},
                   {1, -20.9f, 20.0f, -20.9f, 25.0f, N}});
}

TEST(InterfaceContour, StraighteningNeverMovesAnArc) {
  ContourTable table;
  start_outline(table);
  append_line(table, 0.0f, 0.0f, -23.0f, 0.0f, layer_shank);
  ContourElement& arc = table.current();  // a quarter arc from (-23, 0) to (-25, 2) around (-25, 0)
  arc = {arc_element, -23.0f,          0.0f,   -25.0f, 2.0f,       -24.414f, 1.414f, 2.0f,
         0.0f,        DegToRad(90.0f), -25.0f, 0.0f,   layer_shank};
  const ContourElement before = arc;
  table.NextElement();
  const int arc_slot = table.ElementIndex() - 1;
  EXPECT_TRUE(BuildInterfaceContour(table, 65537, 40.0f, 0.0, false));
  EXPECT_TRUE(testing::same_element(table.element(arc_slot), before));
  // The outline stays connected: every element starts where the one before it ends.
  for (int slot = arc_slot + 1; slot < table.ElementIndex(); ++slot) {
    EXPECT_EQ(table.element(slot).x1, table.element(slot - 1).x2) << slot;
    EXPECT_EQ(table.element(slot).y1, table.element(slot - 1).y2) << slot;
  }
}

TEST(InterfaceContour, APositiveFilletRadiusJoinsLineAndFaceWithAQuarterArc) {
  ContourTable table;
  start_outline(table);
  append_line(table, 0.0f, 10.0f, -10.0f, 10.0f, layer_shank);
  // Code 65554: T1 / 2 = 25 lies 15 above the outline, more than the radius 2.
  EXPECT_TRUE(BuildInterfaceContour(table, 65554, 40.0f, 2.0, false));
  const ContourElement& line = table.element(3);
  EXPECT_EQ(line.x2, -12.0f);  // -40 + 26 + 2
  const ContourElement& arc = table.element(4);
  EXPECT_EQ(arc.kind, arc_element);
  EXPECT_EQ(arc.x1, -12.0f);
  EXPECT_EQ(arc.y1, 10.0f);
  EXPECT_EQ(arc.x2, -14.0f);
  EXPECT_EQ(arc.y2, 12.0f);
  EXPECT_EQ(arc.MIDX, -12.0f);
  EXPECT_EQ(arc.MIDY, 12.0f);
  EXPECT_EQ(arc.RAD, 2.0f);
  EXPECT_EQ(arc.SA, DegToRad(180.0f));
  EXPECT_EQ(arc.EA, DegToRad(270.0f));
  // The point on the arc lies on the circle, halfway between start and end.
  EXPECT_NEAR(std::hypot(arc.PMIDX - arc.MIDX, arc.PMIDY - arc.MIDY), 2.0, 1e-5);
  EXPECT_NEAR(arc.PMIDX, -12.0 - std::sqrt(2.0), 1e-5);
  EXPECT_NEAR(arc.PMIDY, 12.0 - std::sqrt(2.0), 1e-5);
  EXPECT_EQ(table.element(5).x1, -14.0f);
  EXPECT_EQ(table.element(5).y2, 25.0f);
}

}  // namespace
}  // namespace shapegen
