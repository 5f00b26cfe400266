// The search for profiles among DXF entities, and profiles, arcs, circles and points reversed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shapeload/dxf/dxf_arc.h"
#include "shapeload/dxf/dxf_circle.h"
#include "shapeload/dxf/dxf_line.h"
#include "shapeload/dxf/dxf_utility.h"
#include "shapeload/dxf/tests/dxf_text.h"
#include "shapeload/dxf/tests/test_support.h"

namespace shapeload {
namespace {

using testing::expect_xyz;
using testing::number;

// Ends closer than this join in a chain: 10.00005 is 0.00005 from 10 and joins, while 10.0002 is
// 0.0002 away and does not.
constexpr double tolerance = 0.0001;

// Entities of a test, drawn as they are listed.
struct test_drawing {
  // The collection passed to SearchForProfiles. The helpers below append to it, so the search sees
  // the entities in the order a case draws them.
  DxfEntities entities;

  std::shared_ptr<DxfLine> line(double x1, double y1, double x2, double y2) {
    // The cast is static because the kind of the added entity is fixed by dxf_entity_type::line.
    // Every helper sets Z to 0.
    auto line = std::static_pointer_cast<DxfLine>(entities.Add(dxf_entity_type::line));
    line->StartPoint()->SetXyz(x1, y1, 0);
    line->EndPoint()->SetXyz(x2, y2, 0);
    return line;
  }
  std::shared_ptr<DxfArc> arc(double cx, double cy, double radius, double start, double end) {
    auto arc = std::static_pointer_cast<DxfArc>(entities.Add(dxf_entity_type::arc));
    arc->CenterPoint()->SetXyz(cx, cy, 0);
    arc->set_radius(radius);
    arc->set_start_angle(start);
    arc->set_end_angle(end);
    return arc;
  }
  std::shared_ptr<DxfCircle> circle(double cx, double cy, double radius) {
    auto circle = std::static_pointer_cast<DxfCircle>(entities.Add(dxf_entity_type::circle));
    circle->CenterPoint()->SetXyz(cx, cy, 0);
    circle->set_radius(radius);
    return circle;
  }
};

// A profile as "closed|open: x,y>x,y ..." in world coordinates, rounded to 1e-6.
std::string describe(const DxfUtility& utility, const DxfProfile& profile) {
  // Rounds to six decimals, then adds 0.0, which turns a rounded -0.0 into +0.0. A value such as
  // -0.0000001 therefore prints as "0" and not "-0".
  auto at = [](const GeomPoint& p) {
    auto r = [](double v) { return number(std::round(v * 1e6) / 1e6 + 0.0); };
    return r(p.X()) + "," + r(p.Y());
  };
  std::string text = profile.IsClosed() ? "closed:" : "open:";
  // Each entity shows ExtremityPoint 1 and 2 in world coordinates. The text therefore shows the
  // direction each entity was left in by the search, including any reversal.
  for (const auto& entity : *profile.Entities()) {
    text += ' ';
    text += at(*utility.ExtremityPoint(*entity, 1)) + ">" + at(*utility.ExtremityPoint(*entity, 2));
  }
  return text;
}

// Profiles are joined with " | ". An empty result gives "", which the "nothing" and "points only"
// cases expect.
std::string describe(const DxfUtility& utility, const std::vector<std::shared_ptr<DxfProfile>>& profiles) {
  std::string text;
  for (const auto& profile : profiles) {
    if (!text.empty()) text += " | ";
    text += describe(utility, *profile);
  }
  return text;
}

struct search_case {
  const char* name;
  void (*draw)(test_drawing&);
  const char* profiles;
};

const search_case search_cases[] = {
    {"nothing", [](test_drawing&) {}, ""},
    {"points only", [](test_drawing& d) { d.entities.Add(dxf_entity_type::point); }, ""},
    {"circles first and one each, coinciding ones too",
     [](test_drawing& d) {
       // The lines share (1,0) and chain. The circles are drawn after them, yet they come first,
       // each as its own closed profile, even when two coincide.
       d.line(0, 0, 1, 0);
       d.line(1, 0, 2, 0);
       d.circle(5, 5, 1);
       d.circle(5, 5, 1);
     },
     "closed: 6,5>6,5 | closed: 6,5>6,5 | open: 0,0>1,0 1,0>2,0"},
    {"one line keeps its direction", [](test_drawing& d) { d.line(3, 4, 0, 0); }, "open: 3,4>0,0"},
    {"two lines from one point start at the free end of the first",
     [](test_drawing& d) {
       d.line(0, 0, 1, 0);  // A→B
       d.line(0, 0, 0, 1);  // A→C
     },
     "open: 1,0>0,0 0,0>0,1"},
    {"a square in drawing order",
     [](test_drawing& d) {
       d.line(0, 0, 1, 0);
       d.line(1, 0, 1, 1);
       d.line(1, 1, 0, 1);
       d.line(0, 1, 0, 0);
     },
     "closed: 0,0>1,0 1,0>1,1 1,1>0,1 0,1>0,0"},
    {"a square with its second line drawn backwards",
     [](test_drawing& d) {
       d.line(0, 0, 1, 0);
       // Only the end of this line touches (1,0). The search reverses it so it runs 1,0>1,1, and
       // the profile closes because the last end meets the first start.
       d.line(1, 1, 1, 0);
       d.line(1, 1, 0, 1);
       d.line(0, 1, 0, 0);
     },
     "closed: 0,0>1,0 1,0>1,1 1,1>0,1 0,1>0,0"},
    {"ends within the tolerance join",
     [](test_drawing& d) {
       d.line(0, 0, 10, 0);
       // Joined although 0.00005 apart. The entity is not moved, so its start still reads
       // 10.00005.
       d.line(10.00005, 0, 20, 0);
     },
     "open: 0,0>10,0 10.00005,0>20,0"},
    {"ends beyond the tolerance do not",
     [](test_drawing& d) {
       d.line(0, 0, 10, 0);
       d.line(10.0002, 0, 20, 0);
     },
     "open: 0,0>10,0 | open: 10.0002,0>20,0"},
    {"three lines from one node",
     [](test_drawing& d) {
       d.line(0, 0, 1, 0);   // A→B
       d.line(0, 0, 0, 1);   // A→C
       // A third line at node A cannot continue the chain through A, so it forms a second open
       // profile.
       d.line(0, 0, -1, 0);  // A→D
     },
     "open: 1,0>0,0 0,0>0,1 | open: 0,0>-1,0"},
    {"entities of length 0 are dropped",
     [](test_drawing& d) {
       // A line whose ends coincide and an arc whose start angle equals its end angle have no
       // length, and they appear in no profile.
       d.line(2, 2, 2, 2);
       d.arc(0, 0, 1, 45, 45);
       d.line(0, 0, 1, 0);
     },
     "open: 0,0>1,0"},
    {"a full arc alone stays open", [](test_drawing& d) { d.arc(0, 0, 1, 0, 360); }, "open: 1,0>1,0"},
    {"an arc entered at its end is reversed",
     [](test_drawing& d) {
       // The arc's ends are (1,0) at 0° and (-1,0) at 180°. The chain reaches (-1,0) first, so the
       // arc is entered at its end and reversed to run -1,0>1,0.
       d.line(-1, 0, -1, -5);
       d.arc(0, 0, 1, 0, 180);  // from (1, 0) counter-clockwise to (-1, 0)
       d.line(1, -5, 1, 0);
     },
     "open: -1,-5>-1,0 -1,0>1,0 1,0>1,-5"},
};

TEST(DxfUtility, SearchForProfiles) {
  const DxfUtility utility;
  for (const auto& c : search_cases) {
    SCOPED_TRACE(c.name);
    test_drawing drawing;
    c.draw(drawing);
    // Each case starts from a fresh drawing, and SCOPED_TRACE names the case in any failure.
    EXPECT_EQ(describe(utility, utility.SearchForProfiles(drawing.entities, tolerance)), c.profiles);
  }
}

TEST(DxfUtility, ProfilesHoldTheSearchedEntitiesThemselves) {
  const DxfUtility utility;
  test_drawing drawing;
  auto first = drawing.line(0, 0, 1, 0);
  // This line meets the first line end to end at (1,0), so the search must reverse it. The checks
  // below show that it does so on this same object and not on a copy.
  auto backwards = drawing.line(2, 0, 1, 0);
  const auto profiles = utility.SearchForProfiles(drawing.entities, tolerance);
  ASSERT_EQ(profiles.size(), 1u);
  EXPECT_EQ(profiles[0]->Entities()->Item(1), first);
  EXPECT_EQ(profiles[0]->Entities()->Item(2), backwards);
  expect_xyz(*backwards->StartPoint(), 1, 0, 0);   // reversed in place
  EXPECT_EQ(drawing.entities.Item(2), backwards);  // the searched list keeps its order
}

TEST(DxfUtility, ReverseArcKeepsItsPointsAndStartsAtItsFormerEnd) {
  const DxfUtility utility;
  test_drawing drawing;
  auto arc = drawing.arc(0, 0, 1, 0, 90);
  // Reversal flips the normal to -Z. In the resulting OCS, OCS x points along world -x, so angle
  // 90 is world (0,1) and 180 is world (1,0): the former end becomes the start.
  utility.Reverse(*arc);
  expect_xyz(*arc->Normal(), 0, 0, -1);
  expect_xyz(*arc->CenterPoint(), 0, 0, 0);
  EXPECT_NEAR(arc->StartAngle(), 90, 1e-12);
  EXPECT_NEAR(arc->EndAngle(), 180, 1e-12);
  expect_xyz(*utility.ExtremityPoint(*arc, 1), 0, 1, 0, 1e-15);
  expect_xyz(*utility.ExtremityPoint(*arc, 2), 1, 0, 0, 1e-15);

  // After reversal, 270 in the mirrored OCS lands on world (3,0) and 540 (that is, 180) lands on
  // (5,2). A second Reverse restores normal +Z and the angles 0..270.
  auto off_centre = drawing.arc(3, 2, 2, 0, 270);  // from (5, 2) counter-clockwise to (3, 0)
  utility.Reverse(*off_centre);
  expect_xyz(*utility.ExtremityPoint(*off_centre, 1), 3, 0, 0, 1e-12);
  expect_xyz(*utility.ExtremityPoint(*off_centre, 2), 5, 2, 0, 1e-12);
  EXPECT_NEAR(off_centre->StartAngle(), 270, 1e-12);
  EXPECT_NEAR(off_centre->EndAngle(), 540, 1e-12);  // above 360 rather than below the start
  utility.Reverse(*off_centre);
  expect_xyz(*off_centre->Normal(), 0, 0, 1);
  expect_xyz(*off_centre->CenterPoint(), 3, 2, 0, 1e-12);
  EXPECT_NEAR(off_centre->StartAngle(), 0, 1e-12);
  EXPECT_NEAR(off_centre->EndAngle(), 270, 1e-12);
}

TEST(DxfUtility, ReverseCircleAndPoint) {
  const DxfUtility utility;
  test_drawing drawing;
  auto circle = drawing.circle(2, 1, 1);
  utility.Reverse(*circle);
  expect_xyz(*circle->Normal(), 0, 0, -1);
  // The OCS centre's X is negated while Y stays the same, so the world centre stays (2,1).
  expect_xyz(*circle->CenterPoint(), -2, 1, 0);  // the same world centre in the mirrored OCS
  expect_xyz(*utility.GetEntityWCSPoints(*circle)[0], 2, 1, 0);

  auto point = std::static_pointer_cast<DxfPoint>(drawing.entities.Add(dxf_entity_type::point));
  point->set_x(4);
  utility.Reverse(*point);
  EXPECT_EQ(point->X(), 4);
  // A point has no extremities, and a circle has none at index 3; both give nullptr.
  EXPECT_EQ(utility.ExtremityPoint(*point, 1), nullptr);
  EXPECT_EQ(utility.ExtremityPoint(*circle, 3), nullptr);
}

TEST(DxfUtility, ReverseProfileTurnsEveryEntityAndTheirOrder) {
  const DxfUtility utility;
  DxfProfile profile;
  test_drawing drawing;
  auto l1 = drawing.line(0, 0, 1, 0);
  auto l2 = drawing.line(1, 0, 1, 1);
  profile.Entities()->AddEntity(l1);
  profile.Entities()->AddEntity(l2);
  profile.set_is_closed(true);
  // Each entity is reversed and the order is turned, so l2 comes first, running 1,1>1,0; the
  // closed flag is kept. An empty profile stays empty.
  utility.ReverseProfile(profile);
  EXPECT_EQ(describe(utility, profile), "closed: 1,1>1,0 1,0>0,0");
  EXPECT_EQ(profile.Entities()->Item(1), l2);

  DxfProfile empty;
  utility.ReverseProfile(empty);
  EXPECT_EQ(empty.Entities()->Count(), 0);
}

TEST(DxfProfile, ReleasingAProfileEmptiesItsList) {
  std::shared_ptr<DxfEntities> held;
  {
    DxfProfile profile;
    profile.Entities()->Add(dxf_entity_type::line);
    // The profile's list stays alive through held, yet it is emptied when the profile ends.
    held = profile.Entities();
  }
  EXPECT_EQ(held->Count(), 0);
}

}  // namespace
}  // namespace shapeload
