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

using testing::ExpectDxfError;
using testing::ExpectXyz;

// A list of `count` lines whose start X is their position (1, 2, ...), to see where things went.
std::shared_ptr<DxfEntities> NumberedLines(int count) {
  auto list = std::make_shared<DxfEntities>();
  for (int i = 1; i <= count; ++i)
    std::static_pointer_cast<DxfLine>(list->Add(DxfEntityType::line))->StartPoint()->SetX(i);
  return list;
}

std::vector<double> StartXs(const DxfEntities& list) {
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
      {0, 1, std::nullopt, {0}},                // Before beyond Count appends
      {3, 1, std::nullopt, {0, 1, 2, 3}},       // the loader's connecting line in front
      {3, 3, std::nullopt, {1, 2, 0, 3}},
      {3, 4, std::nullopt, {1, 2, 3, 0}},
      {3, 2, 1, {1, 0, 2, 3}},                  // After is not looked at when Before is given
      {3, std::nullopt, 1, {1, 0, 2, 3}},
      {3, std::nullopt, 3, {1, 2, 3, 0}},       // After equal to Count appends
      {3, std::nullopt, 9, {1, 2, 3, 0}},
      {3, std::nullopt, std::nullopt, {1, 2, 3, 0}},
  };
  for (const auto& c : cases) {
    auto list = NumberedLines(c.count);
    const auto added = list->Add(DxfEntityType::line, c.before, c.after);
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(StartXs(*list), c.expected) << "count " << c.count << " before " << c.before.value_or(-99)
                                          << " after " << c.after.value_or(-99);
  }
}

TEST(DxfEntities, PositionsBelowOneRaiseAndChangeNothing) {
  auto list = NumberedLines(2);
  ExpectDxfError(platform::run_time_error::invalid_procedure_call, [&] { list->Add(DxfEntityType::line, 0); });
  ExpectDxfError(platform::run_time_error::invalid_procedure_call,
                 [&] { list->Add(DxfEntityType::arc, std::nullopt, 0); });
  ExpectDxfError(platform::run_time_error::invalid_procedure_call,
                 [&] { list->AddEntity(std::make_shared<DxfPoint>(), -1); });
  EXPECT_EQ(StartXs(*list), (std::vector<double>{1, 2}));
  ExpectDxfError(platform::run_time_error::object_not_set, [&] { list->AddEntity(nullptr); });
}

TEST(DxfEntities, AddItemAndRemove) {
  auto list = NumberedLines(3);
  EXPECT_EQ(list->Add(static_cast<DxfEntityType>(5)), nullptr);
  EXPECT_EQ(list->Count(), 3);

  EXPECT_EQ(list->Item(0), nullptr);
  EXPECT_EQ(list->Item(4), nullptr);
  EXPECT_EQ(list->Item(2), *std::next(list->begin()));

  ExpectDxfError(platform::run_time_error::invalid_procedure_call, [&] { list->Remove(4); });
  ExpectDxfError(platform::run_time_error::invalid_procedure_call, [&] { list->Remove(0); });
  EXPECT_EQ(list->Count(), 3);
  list->Remove(2);
  EXPECT_EQ(StartXs(*list), (std::vector<double>{1, 3}));
  list->RemoveAll();
  EXPECT_EQ(list->Count(), 0);

  for (auto type : {DxfEntityType::Point, DxfEntityType::line, DxfEntityType::arc, DxfEntityType::Circle})
    EXPECT_EQ(list->Add(type)->EntityType(), type);
}

TEST(DxfEntities, GetEntitiesByLayerComparesNamesExactlyAndSharesTheEntities) {
  DxfLayers layers;
  auto cut = layers.Add(L"CUT");
  auto lowerCut = layers.Add(L"Cut");
  auto otherCut = std::make_shared<DxfLayer>();  // another object with the same name
  otherCut->SetName(L"CUT");

  DxfEntities all;
  all.Add(DxfEntityType::line)->SetLayer(cut);
  all.Add(DxfEntityType::line)->SetLayer(lowerCut);
  all.Add(DxfEntityType::arc);  // no layer
  all.Add(DxfEntityType::Circle)->SetLayer(otherCut);

  const auto selection = all.GetEntitiesByLayer(cut);
  ASSERT_NE(selection, nullptr);
  ASSERT_EQ(selection->Count(), 2);
  EXPECT_EQ(selection->Item(1), all.Item(1));  // the same object, not a copy
  EXPECT_EQ(selection->Item(2), all.Item(4));
  EXPECT_EQ(all.GetEntitiesByLayer(nullptr), nullptr);
}

TEST(DxfEntities, CloneMakesNewEntitiesThatShareTheLayer) {
  auto layer = std::make_shared<DxfLayer>();
  DxfEntities list;
  auto arc = std::static_pointer_cast<DxfArc>(list.Add(DxfEntityType::arc));
  arc->SetLayer(layer);
  arc->CenterPoint()->SetXyz(1, 2, 3);
  arc->Normal()->SetXyz(0, 0, -1);
  arc->SetRadius(4);
  arc->SetStartAngle(10);
  arc->SetEndAngle(20);
  list.Add(DxfEntityType::Point);

  const auto clone = list.Clone();
  ASSERT_EQ(clone->Count(), 2);
  EXPECT_NE(clone->Item(1), list.Item(1));
  auto arcClone = std::static_pointer_cast<DxfArc>(clone->Item(1));
  EXPECT_EQ(arcClone->Layer(), layer);
  ExpectXyz(*arcClone->CenterPoint(), 1, 2, 3);
  ExpectXyz(*arcClone->Normal(), 0, 0, -1);
  EXPECT_EQ(arcClone->Radius(), 4);
  EXPECT_EQ(arcClone->StartAngle(), 10);
  EXPECT_EQ(arcClone->EndAngle(), 20);

  arcClone->CenterPoint()->SetX(99);
  arcClone->Normal()->Reverse();
  ExpectXyz(*arc->CenterPoint(), 1, 2, 3);
  ExpectXyz(*arc->Normal(), 0, 0, -1);
}

TEST(DxfEntityClasses, CloneCopiesEveryClassValue) {
  DxfLine line;
  line.StartPoint()->SetXyz(1, 2, 3);
  line.EndPoint()->SetXyz(4, 5, 6);
  auto lineClone = std::static_pointer_cast<DxfLine>(line.Clone());
  ExpectXyz(*lineClone->StartPoint(), 1, 2, 3);
  ExpectXyz(*lineClone->EndPoint(), 4, 5, 6);

  DxfPoint point;
  point.SetX(5);
  EXPECT_EQ(point.Point()->X(), 5);
  auto pointClone = std::static_pointer_cast<DxfPoint>(point.Clone());
  EXPECT_EQ(pointClone->X(), 5);
  EXPECT_NE(pointClone->Point(), point.Point());

  DxfCircle circle;
  circle.SetRadius(-3);
  EXPECT_EQ(circle.Radius(), 3);
  EXPECT_EQ(std::static_pointer_cast<DxfCircle>(circle.Clone())->Radius(), 3);
}

TEST(DxfEntityClasses, NewEntitiesHaveTheirFirstValues) {
  DxfArc arc;
  ExpectXyz(*arc.CenterPoint(), 0, 0, 0);
  ExpectXyz(*arc.Normal(), 0, 0, 1);
  EXPECT_EQ(arc.Radius(), 0);
  EXPECT_EQ(arc.Layer(), nullptr);
  DxfLine line;
  ExpectXyz(*line.Normal(), 0, 0, 1);
}

TEST(DxfLine, ReverseVectorAndLength) {
  DxfLine line;
  const auto start = line.StartPoint();
  line.StartPoint()->SetXyz(1, 1, 0);
  line.EndPoint()->SetXyz(4, 5, 0);
  EXPECT_DOUBLE_EQ(line.Length(), 5);
  ExpectXyz(*line.GetVector(), 0.6, 0.8, 0);

  line.Reverse();
  EXPECT_EQ(line.StartPoint(), start);  // the point objects stay in place
  ExpectXyz(*start, 4, 5, 0);
  ExpectXyz(*line.EndPoint(), 1, 1, 0);
  line.Reverse();
  ExpectXyz(*line.StartPoint(), 1, 1, 0);
  ExpectXyz(*line.EndPoint(), 4, 5, 0);

  line.EndPoint()->AssignFrom(line.StartPoint());
  ExpectXyz(*line.GetVector(), 0, 0, 0);
  EXPECT_EQ(line.Length(), 0);
}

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
    arc.SetRadius(c.radius);
    arc.SetStartAngle(c.start);
    arc.SetEndAngle(c.end);
    EXPECT_NEAR(arc.Length(), c.length, 1e-12) << c.start << ".." << c.end;
  }
  DxfArc arc;
  arc.SetRadius(-3);
  EXPECT_EQ(arc.Radius(), 3);
  arc.SetEndAngle(1e308);
  arc.SetStartAngle(-1e308);
  ExpectDxfError(platform::run_time_error::overflow, [&] { arc.Length(); });
}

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

  layers.Remove(L"NOCUT");  // no match: nothing happens
  EXPECT_EQ(layers.Count(), 3);
  layers.Remove(L"CUT");
  EXPECT_EQ(layers.GetLayer(L"CUT"), second);
  ExpectDxfError(platform::run_time_error::invalid_procedure_call, [&] { layers.Remove(3); });
  layers.Remove(1);
  EXPECT_EQ(layers.Count(), 1);
  EXPECT_EQ(layers.Item(1), shank);

  auto front = std::make_shared<DxfLayer>();
  layers.AddLayer(front, 1);
  EXPECT_EQ(layers.Item(1), front);
  layers.RemoveAll();
  EXPECT_EQ(layers.Count(), 0);
}

}  // namespace
}  // namespace shapeload
