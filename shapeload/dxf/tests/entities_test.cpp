// DXF entities: where the list inserts a new one, adding and removing, look-up by layer, clones,
// the values new entities start with, lengths of lines and arcs, and layers by name.
#include <gtest/gtest.h>

#include <vector>

#include "shapeload/dxf/dxf_arc.h"
#include "shapeload/dxf/dxf_circle.h"
#include "shapeload/dxf/dxf_entities.h"
#include "shapeload/dxf/dxf_layers.h"
#include "shapeload/dxf/dxf_line.h"
#include "shapeload/dxf/dxf_point.h"
#include "shapeload/dxf/tests/test_support.h"

namespace shapeload {
namespace {

using testing::expect_dxf_error;
using testing::expect_xyz;

// A list of `count` lines whose start X is their position (1, 2, ...), to see where things went.
std::shared_ptr<DxfEntities> numbered_lines(int count) {
  // Each Add without a position appends, so the lines sit in the order 1, 2, ... count, and their
  // start X values record where each one was.
  auto list = std::make_shared<DxfEntities>();
  for (int i = 1; i <= count; ++i)
    std::static_pointer_cast<DxfLine>(list->Add(dxf_entity_type::line))->StartPoint()->set_x(i);
  return list;
}

// Reads the start X of every entry in list order; every entry must be a DxfLine because of the
// unchecked static cast, which holds for lists from numbered_lines.
std::vector<double> start_xs(const DxfEntities& list) {
  std::vector<double> xs;
  for (const auto& entity : list) xs.push_back(std::static_pointer_cast<DxfLine>(entity)->StartPoint()->X());
  return xs;
}

TEST(DxfEntities, InsertionRule) {
  struct test_case {
    int count;
    std::optional<std::int32_t> before, after;
    std::vector<double> expected;  // start X of each line; 0 is the new one
  } cases[] = {
      {0, 1, std::nullopt, {0}},           // Before beyond Count appends
      {3, 1, std::nullopt, {0, 1, 2, 3}},  // the loader's connecting line in front
      {3, 3, std::nullopt, {1, 2, 0, 3}},
      {3, 4, std::nullopt, {1, 2, 3, 0}},
      {3, 2, 1, {1, 0, 2, 3}},  // After is not looked at when Before is given
      {3, std::nullopt, 1, {1, 0, 2, 3}},
      {3, std::nullopt, 3, {1, 2, 3, 0}},  // After equal to Count appends
      {3, std::nullopt, 9, {1, 2, 3, 0}},
      {3, std::nullopt, std::nullopt, {1, 2, 3, 0}},
  };
  // A fresh list per case, since Add changes the list it is given.
  for (const auto& c : cases) {
    auto list = numbered_lines(c.count);
    const auto added = list->Add(dxf_entity_type::line, c.before, c.after);
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(start_xs(*list), c.expected)
        << "count " << c.count << " before " << c.before.value_or(-99) << " after " << c.after.value_or(-99);
  }
}

// Before or After below 1 raises invalid_procedure_call, through Add and AddEntity alike, and the
// list keeps its two lines; a null entity raises object_not_set instead.
TEST(DxfEntities, PositionsBelowOneRaiseAndChangeNothing) {
  auto list = numbered_lines(2);
  expect_dxf_error(platform::run_time_error::invalid_procedure_call, [&] { list->Add(dxf_entity_type::line, 0); });
  expect_dxf_error(platform::run_time_error::invalid_procedure_call,
                   [&] { list->Add(dxf_entity_type::arc, std::nullopt, 0); });
  expect_dxf_error(platform::run_time_error::invalid_procedure_call,
                   [&] { list->AddEntity(std::make_shared<DxfPoint>(), -1); });
  EXPECT_EQ(start_xs(*list), (std::vector<double>{1, 2}));
  expect_dxf_error(platform::run_time_error::object_not_set, [&] { list->AddEntity(nullptr); });
}

// Item is lenient where Remove is strict: an index outside 1..Count gives null from Item but
// raises from Remove. A type value that Add does not handle gives null and leaves Count alone.
TEST(DxfEntities, AddItemAndRemove) {
  auto list = numbered_lines(3);
  EXPECT_EQ(list->Add(static_cast<dxf_entity_type>(5)), nullptr);
  EXPECT_EQ(list->Count(), 3);

  EXPECT_EQ(list->Item(0), nullptr);
  EXPECT_EQ(list->Item(4), nullptr);
  EXPECT_EQ(list->Item(2), *std::next(list->begin()));

  expect_dxf_error(platform::run_time_error::invalid_procedure_call, [&] { list->Remove(4); });
  expect_dxf_error(platform::run_time_error::invalid_procedure_call, [&] { list->Remove(0); });
  EXPECT_EQ(list->Count(), 3);
  // Removing position 2 drops the line with start X 2, leaving 1 and 3.
  list->Remove(2);
  EXPECT_EQ(start_xs(*list), (std::vector<double>{1, 3}));
  list->RemoveAll();
  EXPECT_EQ(list->Count(), 0);

  for (auto type : {dxf_entity_type::point, dxf_entity_type::line, dxf_entity_type::arc, dxf_entity_type::circle})
    EXPECT_EQ(list->Add(type)->EntityType(), type);
}

// Selection goes by layer name, compared case-sensitively, not by layer object: the circle on a
// separate layer named CUT is picked, while the line on Cut and the arc without a layer are not,
// so the result holds entries 1 and 4.
TEST(DxfEntities, GetEntitiesByLayerComparesNamesExactlyAndSharesTheEntities) {
  DxfLayers layers;
  auto cut = layers.Add(L"CUT");
  auto lower_cut = layers.Add(L"Cut");
  auto other_cut = std::make_shared<DxfLayer>();  // another object with the same name
  other_cut->set_name(L"CUT");

  DxfEntities all;
  all.Add(dxf_entity_type::line)->set_layer(cut);
  all.Add(dxf_entity_type::line)->set_layer(lower_cut);
  all.Add(dxf_entity_type::arc);  // no layer
  all.Add(dxf_entity_type::circle)->set_layer(other_cut);

  const auto selection = all.GetEntitiesByLayer(cut);
  ASSERT_NE(selection, nullptr);
  ASSERT_EQ(selection->Count(), 2);
  // The selection holds the very entity pointers of the source list, so a change through one shows
  // in the other.
  EXPECT_EQ(selection->Item(1), all.Item(1));  // the same object, not a copy
  EXPECT_EQ(selection->Item(2), all.Item(4));
  // A null layer yields a null list, not an empty one.
  EXPECT_EQ(all.GetEntitiesByLayer(nullptr), nullptr);
}

// Clone copies each entity into a new object with its own centre point and normal, while the layer
// pointer is shared with the original.
TEST(DxfEntities, CloneMakesNewEntitiesThatShareTheLayer) {
  auto layer = std::make_shared<DxfLayer>();
  DxfEntities list;
  auto arc = std::static_pointer_cast<DxfArc>(list.Add(dxf_entity_type::arc));
  arc->set_layer(layer);
  arc->CenterPoint()->SetXyz(1, 2, 3);
  arc->Normal()->SetXyz(0, 0, -1);
  arc->set_radius(4);
  arc->set_start_angle(10);
  arc->set_end_angle(20);
  list.Add(dxf_entity_type::point);

  const auto clone = list.Clone();
  ASSERT_EQ(clone->Count(), 2);
  EXPECT_NE(clone->Item(1), list.Item(1));
  auto arc_clone = std::static_pointer_cast<DxfArc>(clone->Item(1));
  EXPECT_EQ(arc_clone->Layer(), layer);
  expect_xyz(*arc_clone->CenterPoint(), 1, 2, 3);
  expect_xyz(*arc_clone->Normal(), 0, 0, -1);
  EXPECT_EQ(arc_clone->Radius(), 4);
  EXPECT_EQ(arc_clone->StartAngle(), 10);
  EXPECT_EQ(arc_clone->EndAngle(), 20);

  // Changing the clone's point and normal must leave the original arc as it was.
  arc_clone->CenterPoint()->set_x(99);
  arc_clone->Normal()->Reverse();
  expect_xyz(*arc->CenterPoint(), 1, 2, 3);
  expect_xyz(*arc->Normal(), 0, 0, -1);
}

// set_x on a DxfPoint writes its Point, the clone gets a point object of its own, and a circle
// keeps the absolute value of a negative radius, so -3 is stored and cloned as 3.
TEST(DxfEntityClasses, CloneCopiesEveryClassValue) {
  DxfLine line;
  line.StartPoint()->SetXyz(1, 2, 3);
  line.EndPoint()->SetXyz(4, 5, 6);
  auto line_clone = std::static_pointer_cast<DxfLine>(line.Clone());
  expect_xyz(*line_clone->StartPoint(), 1, 2, 3);
  expect_xyz(*line_clone->EndPoint(), 4, 5, 6);

  DxfPoint point;
  point.set_x(5);
  EXPECT_EQ(point.Point()->X(), 5);
  auto point_clone = std::static_pointer_cast<DxfPoint>(point.Clone());
  EXPECT_EQ(point_clone->X(), 5);
  EXPECT_NE(point_clone->Point(), point.Point());

  DxfCircle circle;
  circle.set_radius(-3);
  EXPECT_EQ(circle.Radius(), 3);
  EXPECT_EQ(std::static_pointer_cast<DxfCircle>(circle.Clone())->Radius(), 3);
}

// A new entity starts at the origin with normal (0, 0, 1), radius 0 and no layer.
TEST(DxfEntityClasses, NewEntitiesHaveTheirFirstValues) {
  DxfArc arc;
  expect_xyz(*arc.CenterPoint(), 0, 0, 0);
  expect_xyz(*arc.Normal(), 0, 0, 1);
  EXPECT_EQ(arc.Radius(), 0);
  EXPECT_EQ(arc.Layer(), nullptr);
  DxfLine line;
  expect_xyz(*line.Normal(), 0, 0, 1);
}

// Start (1, 1) and end (4, 5) differ by (3, 4), so Length is 5 and GetVector is that difference
// over its length, (0.6, 0.8, 0).
TEST(DxfLine, ReverseVectorAndLength) {
  DxfLine line;
  const auto start = line.StartPoint();
  line.StartPoint()->SetXyz(1, 1, 0);
  line.EndPoint()->SetXyz(4, 5, 0);
  EXPECT_DOUBLE_EQ(line.Length(), 5);
  expect_xyz(*line.GetVector(), 0.6, 0.8, 0);

  // Reverse swaps coordinates between the two point objects, not the objects themselves, so the
  // pointer taken earlier now reads the old end; a second Reverse restores both.
  line.Reverse();
  EXPECT_EQ(line.StartPoint(), start);  // the point objects stay in place
  expect_xyz(*start, 4, 5, 0);
  expect_xyz(*line.EndPoint(), 1, 1, 0);
  line.Reverse();
  expect_xyz(*line.StartPoint(), 1, 1, 0);
  expect_xyz(*line.EndPoint(), 4, 5, 0);

  // A zero-length line gives a zero vector and length 0 instead of raising.
  line.EndPoint()->AssignFrom(line.StartPoint());
  expect_xyz(*line.GetVector(), 0, 0, 0);
  EXPECT_EQ(line.Length(), 0);
}

// Length is the radius times the absolute angle difference in radians, with no wrap at 360: radius
// 2 over 0..90 gives pi, and 350..10 counts 340 degrees.
TEST(DxfArc, LengthIsTheAbsoluteAngleDifference) {
  struct test_case {
    double radius, start, end, length;
  } cases[] = {
      {2, 0, 90, 3.14159265358979},
      {1, 350, 10, 340 * 3.14159265358979 / 180},  // not the 20° counter-clockwise sweep
      {1, 0, 360, 2 * 3.14159265358979},
      {5, 45, 45, 0},
  };
  for (const auto& c : cases) {
    DxfArc arc;
    arc.set_radius(c.radius);
    arc.set_start_angle(c.start);
    arc.set_end_angle(c.end);
    EXPECT_NEAR(arc.Length(), c.length, 1e-12) << c.start << ".." << c.end;
  }
  // End 1e308 minus start -1e308 leaves the double range, and Length reports that as overflow; the
  // negative radius before it is stored as 3.
  DxfArc arc;
  arc.set_radius(-3);
  EXPECT_EQ(arc.Radius(), 3);
  arc.set_end_angle(1e308);
  arc.set_start_angle(-1e308);
  expect_dxf_error(platform::run_time_error::overflow, [&] { arc.Length(); });
}

// Lookup by name ignores case and returns the first match in list order, so cut finds the layer
// added as CUT; numeric indexes are 1-based and out-of-range ones give null.
TEST(DxfLayers, LookupByNameIgnoresCaseAndFindsTheFirst) {
  DxfLayers layers;
  auto first = layers.Add(L"CUT");
  auto second = layers.Add(L"cut");
  auto shank = layers.Add(L"SHANK");
  EXPECT_EQ(layers.GetLayer(L"cut"), first);
  EXPECT_EQ(layers.Item(L"Cut"), first);
  EXPECT_EQ(layers.Item(3), shank);
  EXPECT_EQ(layers.Item(0), nullptr);
  EXPECT_EQ(layers.Item(4), nullptr);
  EXPECT_EQ(layers.GetLayer(L"NOCUT"), nullptr);

  // With several matches Remove by name takes only the first, which is why CUT afterwards finds
  // the second layer; index 3 then lies past the two left and raises.
  layers.Remove(L"NOCUT");  // no match: nothing happens
  EXPECT_EQ(layers.Count(), 3);
  layers.Remove(L"CUT");
  EXPECT_EQ(layers.GetLayer(L"CUT"), second);
  expect_dxf_error(platform::run_time_error::invalid_procedure_call, [&] { layers.Remove(3); });
  layers.Remove(1);
  EXPECT_EQ(layers.Count(), 1);
  EXPECT_EQ(layers.Item(1), shank);

  auto front = std::make_shared<DxfLayer>();
  // AddLayer at position 1 puts the new layer ahead of SHANK.
  layers.AddLayer(front, 1);
  EXPECT_EQ(layers.Item(1), front);
  layers.RemoveAll();
  EXPECT_EQ(layers.Count(), 0);
}

}  // namespace
}  // namespace shapeload
