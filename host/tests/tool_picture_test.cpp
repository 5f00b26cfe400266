// camhost's picture of a simulated tool: its profiles as SVG paths in the tool's coordinates, each
// beside its mirror image, arcs drawn the way round that passes their middle point.
#include <gtest/gtest.h>

#include "host/camhost/tool_picture.h"
#include "host/interfaces/class_ids.h"
#include "host/testing/host_fixture.h"
#include "platform/com/activation.h"

namespace host {
namespace {

using platform::com::create_instance;

// Each test starts with a metric mill document holding one tool of style 155 and a simulation that
// has been run, so the simulated machine has that tool as its first.
class ToolPictureTest : public ::testing::Test {
 protected:
  ToolPictureTest() {
    host_.new_document(unit_metric, machine_mill);
    host_.add_tool(155, L"Drill <8> & co #1001", 1);
    host_.run_simulation();
    tool_ = host_.application()->ActiveDocument()->Simulation()->Machine()->Tools()->Item(1);
  }
  // Points lie in the z = 0 plane, the plane the profiles are drawn in.
  com_ptr<ISimPoint> point(double x, double y) {
    const auto p = create_instance<ISimPoint>(CLSID_SimPoint);
    p->SetXYZ(x, y, 0);
    return p;
  }
  // Each of the three points is passed twice, as start, middle and end of the arc.
  com_ptr<ISimArc> arc_through(double x1, double y1, double x2, double y2, double x3, double y3) {
    const auto a = point(x1, y1), b = point(x2, y2), c = point(x3, y3);
    return utility_->ArcThroughPoints(a, a, b, b, c, c);
  }

  testing::host_fixture host_;
  com_ptr<ISimUtility> utility_ = create_instance<ISimUtility>(CLSID_SimUtility);
  com_ptr<ISimTool> tool_;
};

// The cutting profile is a line followed by an arc, and the first part's profile is a full circle;
// both must come out as SVG paths.
TEST_F(ToolPictureTest, ProfilesAreDrawnWithTheirMirrorImagesAndTheToolsName) {
  const auto profile = create_instance<ISimProfile>(CLSID_SimProfile);
  const auto line = create_instance<ISimLine>(CLSID_SimLine);
  line->StartPoint()->SetXYZ(0, 0, 0);
  line->EndPoint()->SetXYZ(4, 0, 0);
  profile->Add(line);
  // From (4, 0) round through (4, 8) to (0, 4): three quarters of the circle about (4, 4).
  profile->Add(arc_through(4, 0, 8, 4, 0, 4));
  tool_.query<ISimCuttingTool>()->CuttingProfile(profile);
  const auto circle = create_instance<ISimCircle>(CLSID_SimCircle);
  circle->CenterPoint()->SetXYZ(0, -20, 0);
  circle->Radius(3);
  const auto part_profile = create_instance<ISimProfile>(CLSID_SimProfile);
  part_profile->Add(circle);
  tool_->Parts()->Item(1)->Profile(part_profile);

  const std::string svg = camhost::tool_picture(*tool_);
  // Zero coordinates are written as "0", others with six decimals. The large-arc flag is 1 because
  // the arc covers three quarters, and the sweep flag is 1 because it turns counterclockwise.
  EXPECT_NE(svg.find("<path d=\"M0,0 L4.000000,0 A4.000000,4.000000 0 1,1 0,4.000000 \"/>"), std::string::npos) << svg;
  EXPECT_NE(svg.find("transform=\"scale(-1,1)\""), std::string::npos) << "the mirror image";
  // The circle of radius 3 about (0, -20) is drawn as two half arcs, from (3, -20) to (-3, -20)
  // and back.
  EXPECT_NE(svg.find("M3.000000,-20.000000 A3.000000,3.000000 0 1,1 -3.000000,-20.000000 A3.000000,3.000000 0 1,1 "
                     "3.000000,-20.000000 "),
            std::string::npos)
      << svg;
  // The tool's name is escaped for XML: <, > and & become entities, while # stays as written.
  EXPECT_NE(svg.find(">Drill &lt;8&gt; &amp; co #1001</text>"), std::string::npos) << svg;
  EXPECT_NE(svg.find("<title>SHANK</title>"), std::string::npos);
}

// The middle point is at 45 degrees on the circle of radius 4 about (4, 4), about (6.83, 6.83), so
// the arc is the quarter from (8, 4) to (4, 8).
TEST_F(ToolPictureTest, AnArcTheShortWayRoundHasNeitherFlagOfTheLongWay) {
  const auto profile = create_instance<ISimProfile>(CLSID_SimProfile);
  // From (4, 0) through (8, 4)... the other way: a quarter from (8, 4) through a point near it to (4, 8).
  profile->Add(arc_through(8, 4, 4 + 4 * 0.7071067811865476, 4 + 4 * 0.7071067811865476, 4, 8));
  tool_.query<ISimCuttingTool>()->CuttingProfile(profile);
  const std::string svg = camhost::tool_picture(*tool_);
  // The large-arc flag drops to 0 for a quarter. The sweep flag stays 1, as in the first test,
  // because this arc also turns counterclockwise.
  EXPECT_NE(svg.find("<path d=\"M8.000000,4.000000 A4.000000,4.000000 0 0,1 4.000000,8.000000 \"/>"), std::string::npos)
      << svg;
}

}  // namespace
}  // namespace host
