// Whole tools drawn part by part: a tool's outline whatever tools came before, and the closed
// outline of an end mill with its interface.
#include <gtest/gtest.h>

#include <vector>

#include "shapegen/geometry/tool_drawing.h"
#include "shapegen/geometry/tests/drawing_support.h"

namespace shapegen {
namespace {

// These tools have nothing to show.
void no_error_shown(std::wstring_view text) { ADD_FAILURE() << "shown: " << platform::text::wide_to_utf8(text); }

// Draws a tool as the shape assembly does and returns its closed and cleaned outline.
std::vector<ContourElement> draw_tool(tool_drawing& drawing, std::vector<PartRecord> parts) {
  const unit_flags units;
  bool first = true;
  for (PartRecord& part : parts) {
    drawing.BuildPartContour(part, first, units);
    first = false;
  }
  const std::int16_t count = drawing.table.CloseContour();
  drawing.table.CleanContour();
  std::vector<ContourElement> outline;
  for (int i = 1; i < count; ++i) outline.push_back(drawing.table.element(i));
  return outline;
}

// An end mill with a grooved interface: a long outline.
std::vector<PartRecord> long_tool() {
  PartRecord p = testing::end_mill();
  p.MatchM1 = 65537;
  return {p};
}

// A plain section followed by a drill part: the drill part leaves its first slot unwritten and
// starts from what that slot holds.
std::vector<PartRecord> tool_with_an_unwritten_slot() {
  PartRecord section;
  section.Masknr = 12;
  section.DMC = 4.0f;
  section.zinfluence = 10.0f;
  return {section, testing::drill()};
}

void expect_same_outline(const std::vector<ContourElement>& a, const std::vector<ContourElement>& b) {
  ASSERT_EQ(a.size(), b.size());
  for (std::size_t i = 0; i < a.size(); ++i) EXPECT_TRUE(testing::same_element(a[i], b[i])) << "element " << i + 1;
}

TEST(ToolDrawing, AToolsShapeDoesNotDependOnTheToolsBeforeIt) {
  tool_drawing alone_long(no_error_shown), alone_short(no_error_shown);
  const auto long_alone = draw_tool(alone_long, long_tool());
  const auto short_alone = draw_tool(alone_short, tool_with_an_unwritten_slot());
  ASSERT_GT(long_alone.size(), short_alone.size());

  tool_drawing long_first(no_error_shown);
  draw_tool(long_first, long_tool());
  expect_same_outline(draw_tool(long_first, tool_with_an_unwritten_slot()), short_alone);

  tool_drawing short_first(no_error_shown);
  draw_tool(short_first, tool_with_an_unwritten_slot());
  expect_same_outline(draw_tool(short_first, long_tool()), long_alone);
}

TEST(ToolDrawing, ClosedOutlineOfTheEndMillWithInterface) {
  tool_drawing drawing(no_error_shown);
  const auto outline = draw_tool(drawing, long_tool());
  // start point, face, cutting length, shank, interface face and groove, closing line at -50, the
  // line to the axis. The interface's first line ran towards +X: straightening ended the shank at
  // the interface face instead, and the line itself, now of length 0, was removed.
  ASSERT_EQ(outline.size(), 11u);
  EXPECT_EQ(outline[3].layer, layer_shank);
  EXPECT_EQ(outline[3].x2, -30.9f);
  const ContourElement& interface_face = outline[4];  // from radius 5 up to 25 at X = -30.9
  EXPECT_EQ(interface_face.x1, interface_face.x2);
  EXPECT_EQ(interface_face.layer, layer_no_cut);  // a face rising from the axis takes the next layer
  const ContourElement& closing = outline[9];
  EXPECT_EQ(closing.x2, -50.0f);
  EXPECT_EQ(closing.y2, 25.0f);
  const ContourElement& to_axis = outline[10];
  EXPECT_EQ(to_axis.x1, -50.0f);
  EXPECT_EQ(to_axis.y1, 25.0f);
  EXPECT_EQ(to_axis.y2, 0.0f);
  EXPECT_EQ(to_axis.layer, layer_no_cut);  // takes the layer of the closing line before it
  EXPECT_EQ(drawing.table.element(static_cast<int>(outline.size()) + 1).layer, 0);
}

}  // namespace
}  // namespace shapegen
