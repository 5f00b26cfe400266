// The contour table: comparisons with their tolerance, the next element kept or dropped, growth,
// shifting, compacting, and closing and cleaning the outline.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/system/run_time_errors.h"
#include "shapegen/geometry/contour_math.h"
#include "shapegen/geometry/contour_table.h"
#include "shapegen/geometry/tests/drawing_support.h"

namespace shapegen {
namespace {

using testing::append_line;
using testing::start_outline;

// IsClearlyLess(a, b) holds only when a - b is below -0.001, so 10 against 10.0011 counts but
// 10.0005 does not. SamePoint accepts a difference of 0.0005 per coordinate and rejects 0.002.
// Comparing 3e38 with -3e38 gives a difference of 6e38, which is beyond the float range, so the
// comparison raises instead of returning a result.
TEST(ContourComparisons, UseASinglePrecisionToleranceOf0001) {
  EXPECT_TRUE(IsClearlyLess(10.0f, 12.0f));
  EXPECT_FALSE(IsClearlyLess(12.0f, 10.0f));
  EXPECT_FALSE(IsClearlyLess(10.0f, 10.0005f));
  EXPECT_FALSE(IsClearlyLess(0.0f, 0.001f));  // strictly below -0.001 only
  EXPECT_TRUE(IsClearlyLess(10.0f, 10.0011f));
  EXPECT_TRUE(SamePoint({1.0f, 2.0f}, {1.0005f, 1.9995f}));
  EXPECT_FALSE(SamePoint({1.0f, 2.0f}, {1.0f, 2.002f}));
  EXPECT_THROW(IsClearlyLess(3e38f, -3e38f), platform::run_time_exception);  // the difference overflows
}

// The second argument is the upper bound and the third the lower: 9 with bounds 4 and 1 gives 4,
// and -2 gives 1. When the bounds cross, the lower is applied last, so 5 with 4 and 6 ends at 6.
// DegToRad must equal the float of pi exactly, not within a tolerance.
TEST(ContourComparisons, ClampAndDegreesToRadians) {
  EXPECT_EQ(ClampValue(5.0f, 4.0f, 6.0f), 6.0f);  // hi < lo: lo wins
  EXPECT_EQ(ClampValue(3.0f, 4.0f, 1.0f), 3.0f);
  EXPECT_EQ(ClampValue(9.0f, 4.0f, 1.0f), 4.0f);
  EXPECT_EQ(ClampValue(-2.0f, 4.0f, 1.0f), 1.0f);
  EXPECT_EQ(DegToRad(180.0f), static_cast<float>(3.14159265358979));
  EXPECT_EQ(DegToRad(90.0f), static_cast<float>(3.14159265358979 / 2));
}

// What NextElement does with the element in the current slot.
TEST(ContourTableNextElement, DropsOnlyElementsThatRunTowardsPlusX) {
  // Each case fills only the kind, the X ends, the arc point's X and the layer of slot 2; every
  // other field keeps the value NextElement left when it entered the slot.
  struct test_case {
    const char* what;
    std::int16_t kind;
    float x1, x2, pmidx;
    bool kept;
  };
  // A line is dropped when x2 is clearly greater than x1, so 10 to 10.0005 stays. An arc is
  // dropped when its point lies clearly before its start, so 9.0 against 10 is dropped but 9.9995
  // is within tolerance. An empty element stays whatever its ends.
  const test_case cases[] = {
      {"line towards +X by 2", line_element, 10.0f, 12.0f, 0.0f, false},
      {"line towards -X", line_element, 12.0f, 10.0f, 0.0f, true},
      {"radial line", line_element, 10.0f, 10.0f, 0.0f, true},
      {"line towards +X within 0.001", line_element, 10.0f, 10.0005f, 0.0f, true},
      {"arc towards +X, point on the arc not behind the start", arc_element, 10.0f, 12.0f, 9.9995f, true},
      {"arc towards +X, point on the arc behind the start", arc_element, 10.0f, 12.0f, 9.0f, false},
      {"empty element towards +X", empty_element, 10.0f, 12.0f, 0.0f, true},
  };
  // A fresh table for each case makes slot 2 the current slot every time.
  for (const test_case& c : cases) {
    SCOPED_TRACE(c.what);
    ContourTable table;
    start_outline(table);
    ContourElement& e = table.current();
    e.kind = c.kind;
    e.x1 = c.x1;
    e.x2 = c.x2;
    e.PMIDX = c.pmidx;
    e.layer = layer_cut;
    table.NextElement();
    // If the element is kept, NextElement moves on to slot 3; if it is dropped, the index stays at
    // 2 so the next element overwrites it.
    EXPECT_EQ(table.ElementIndex(), c.kept ? 3 : 2);
  }
}

TEST(ContourTableNextElement, GrowsByHundredSlotsAndKeepsTheElements) {
  ContourTable table;
  table.restart();
  // After restart the table holds no slots; the first NextElement allocates 100 and moves to slot
  // 1.
  EXPECT_EQ(table.ContourCapacity(), 0);
  table.NextElement();
  EXPECT_EQ(table.ElementIndex(), 1);
  EXPECT_EQ(table.ContourCapacity(), 100);
  // Slots 1 to 98 each get a line from (-i, i) to (-(i + 1), i), running towards -X, so none is
  // dropped and each call advances one slot.
  for (int i = 1; i < 99; ++i) append_line(table, -float(i), float(i), -float(i + 1), float(i), layer_shank);
  EXPECT_EQ(table.ElementIndex(), 99);
  EXPECT_EQ(table.ContourCapacity(), 100);
  // Finishing slot 99 brings the index to 100, equal to the capacity, which grows it by 100. The
  // checks that follow show the earlier slots survive the growth and slot 200 reads as cleared.
  append_line(table, -99.0f, 99.0f, -100.0f, 99.0f, layer_shank);
  EXPECT_EQ(table.ElementIndex(), 100);
  EXPECT_EQ(table.ContourCapacity(), 200);
  EXPECT_EQ(table.element(50).x1, -50.0f);
  EXPECT_EQ(table.element(99).x2, -100.0f);
  EXPECT_EQ(table.element(200).layer, 0);
}

TEST(ContourTableNextElement, SixteenBitCountersOverflow) {
  ContourTable table;
  table.restart();
  // Each growth adds 100. From 32700 the next growth would need 32800, beyond the 16-bit limit of
  // 32767, so the call raises and leaves both counters at 32700.
  EXPECT_THROW(
      {
        for (int i = 0; i < 40000; ++i) table.NextElement();
      },
      platform::run_time_exception);
  // The capacity cannot grow beyond 32700 + 100.
  EXPECT_EQ(table.ContourCapacity(), 32700);
  EXPECT_EQ(table.ElementIndex(), 32700);
}

TEST(ContourTableNextElement, ClearsTheSlotItEntersAndRestartEmptiesTheTable) {
  ContourTable table;
  start_outline(table);
  // Slot 3 is filled before the line finishes slot 2, so the checks below show that NextElement
  // clears the kind, ends and layer of the slot it moves into.
  ContourElement& ahead = table.element(table.ElementIndex() + 1);
  ahead.kind = arc_element;
  ahead.x2 = 7.0f;
  ahead.layer = layer_shank;
  append_line(table, 0.0f, 0.0f, 0.0f, 5.0f, layer_cut);
  EXPECT_EQ(table.current().kind, empty_element);
  EXPECT_EQ(table.current().x2, 0.0f);
  EXPECT_EQ(table.current().layer, 0);

  // restart drops both counters to 0; after regrowth, slot 2, which held the line, reads empty
  // with layer 0.
  table.restart();
  EXPECT_EQ(table.ElementIndex(), 0);
  EXPECT_EQ(table.ContourCapacity(), 0);
  table.NextElement();
  EXPECT_EQ(table.element(2).kind, empty_element);
  EXPECT_EQ(table.element(2).layer, 0);
}

TEST(ContourTableShift, MovesStartsOnlyAfterNonEmptyElements) {
  ContourTable table;
  table.restart();
  table.NextElement();
  table.current().kind = empty_element;  // slot 1: empty, stays where it is
  table.current().y1 = 1.0f;
  table.NextElement();
  append_line(table, 0.0f, 0.0f, -5.0f, 4.0f, layer_cut);  // slot 2: after an empty element
  ContourElement& arc = table.current();                   // slot 3: an arc after a line
  // Aggregate order: kind, x1, y1, x2, y2, PMIDX, PMIDY, RAD, SA, EA, MIDX, MIDY, layer.
  arc = {arc_element, -5.0f, 4.0f, -6.0f, 5.0f, -5.3f, 4.7f, 1.0f, 0.0f, 1.5f, -6.0f, 4.0f, layer_cut};
  table.NextElement();
  // The shift adds 2 to every Y end, arc point and centre, leaving X and RAD alone. It moves an
  // element's start only when the element before it is not empty: slot 2, after the empty slot 1,
  // keeps y1 at 0 while y2 goes from 4 to 6.
  table.ShiftContour(2.0f);
  EXPECT_EQ(table.element(1).y1, 1.0f);
  EXPECT_EQ(table.element(2).y1, 0.0f);
  EXPECT_EQ(table.element(2).y2, 6.0f);
  EXPECT_EQ(table.element(3).y1, 6.0f);
  EXPECT_EQ(table.element(3).y2, 7.0f);
  EXPECT_FLOAT_EQ(table.element(3).PMIDY, 6.7f);
  EXPECT_EQ(table.element(3).MIDY, 6.0f);
  EXPECT_EQ(table.element(3).RAD, 1.0f);
  EXPECT_EQ(table.element(3).x2, -6.0f);
}

TEST(ContourTableCompact, RemovesZeroLengthLinesButKeepsArcsWithAPointElsewhere) {
  ContourTable table;
  start_outline(table);
  append_line(table, 0.0f, 0.0f, 0.0f, 5.0f, layer_cut);     // slot 2
  append_line(table, 0.0f, 5.0f, 0.0f, 5.0f, layer_cut);     // slot 3: zero length
  append_line(table, 0.0f, 5.0f, 0.0005f, 5.0f, layer_cut);  // slot 4: within 0.001
  ContourElement& arc = table.current();                     // slot 5: a full turn
  arc = {arc_element, 0.0f, 5.0f, 0.0f, 5.0f, 0.0f, 10.0f, 2.5f, 0.0f, 6.28f, 0.0f, 7.5f, layer_cut};
  table.NextElement();
  append_line(table, 0.0f, 5.0f, -20.0f, 5.0f, layer_cut);  // slot 6
  ASSERT_EQ(table.ElementIndex(), 7);
  // The zero-length line in slot 3 and the 0.0005 line in slot 4 go. The full-turn arc, whose ends
  // coincide but whose point sits at (0, 10), moves to slot 3, the last line moves to slot 4, and
  // the index falls from 7 to 5.
  table.CompactContour();
  EXPECT_EQ(table.ElementIndex(), 5);
  EXPECT_EQ(table.element(3).kind, arc_element);
  EXPECT_EQ(table.element(4).x2, -20.0f);
}

TEST(ContourTableClose, ClosesTowardsTheAxisAndTheFaceTakesTheLayerBeforeIt) {
  ContourTable table;
  start_outline(table);
  append_line(table, 0.0f, 0.0f, 0.0f, 12.0f, layer_cut);
  append_line(table, 0.0f, 12.0f, -40.0f, 12.0f, layer_shank);
  // The closing line in slot 4 runs from the last end, (-40, 12), down to the axis on
  // layer_no_cut, and the count returned is one past it. CleanContour then gives this face the
  // shank layer of slot 3.
  const std::int16_t count = table.CloseContour();
  ASSERT_EQ(count, 5);
  const ContourElement& closing = table.element(4);
  EXPECT_EQ(closing.kind, line_element);
  EXPECT_EQ(closing.x1, -40.0f);
  EXPECT_EQ(closing.y1, 12.0f);
  EXPECT_EQ(closing.x2, -40.0f);
  EXPECT_EQ(closing.y2, 0.0f);
  EXPECT_EQ(closing.layer, layer_no_cut);
  table.CleanContour();
  EXPECT_EQ(table.element(4).layer, layer_shank);
}

TEST(ContourTableClean, FacesTakeTheLayerAtTheirOuterEndUpToTheFirstUnwrittenSlot) {
  ContourTable table;
  start_outline(table);
  append_line(table, 0.0f, 0.0f, 0.0f, 5.0f, layer_no_cut);      // 2: away from the axis → layer of 3
  append_line(table, 0.0f, 5.0f, -10.0f, 5.0f, layer_cut);       // 3
  append_line(table, -10.0f, 5.0f, -10.0f, 5.0f, layer_no_cut);  // 4: a point → layer of 5
  append_line(table, -10.0f, 5.0f, -30.0f, 5.0f, layer_shank);   // 5
  append_line(table, -30.0f, 5.0f, -30.0f, 3.0f, layer_no_cut);  // 6: towards the axis → layer of 5
  // A no-cut element takes the layer at its end farther from the axis. Slot 2 rises, so it takes
  // slot 3's cut layer; the point in slot 4 takes slot 5's layer; slot 6 falls, so it takes slot
  // 5's shank layer.
  table.CleanContour();
  EXPECT_EQ(table.element(2).layer, layer_cut);
  EXPECT_EQ(table.element(4).layer, layer_shank);
  EXPECT_EQ(table.element(6).layer, layer_shank);

  // Slot 3 unwritten: everything after it stays as it is.
  ContourTable gap;
  start_outline(gap);
  append_line(gap, 0.0f, 0.0f, -5.0f, 0.0f, layer_cut);
  // NextElement keeps the empty slot, so cleaning stops before it and slot 4 stays on layer_no_cut
  // even though slot 5 is cut.
  gap.NextElement();  // slot 3 stays unwritten
  append_line(gap, 0.0f, 0.0f, 0.0f, 5.0f, layer_no_cut);
  append_line(gap, 0.0f, 5.0f, -10.0f, 5.0f, layer_cut);
  gap.CleanContour();
  EXPECT_EQ(gap.element(4).layer, layer_no_cut);
}

}  // namespace
}  // namespace shapegen
