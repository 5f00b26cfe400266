// The shape generator's files for the demo tools loaded into host tools: every contour element of
// a file is an element of the tool's shape turned by -90 degrees about Z ((x, y) becomes
// (y, -x)), the shape is what the simulation shows, and it survives saving and reopening the
// document.
#include <cmath>
#include <map>
#include <sstream>

#include "shapeload/dxf/dxf_arc.h"
#include "shapeload/dxf/dxf_file.h"
#include "shapeload/dxf/dxf_line.h"
#include "shapeload/loader/tests/loader_test_support.h"
#include "shapeload/tests/demo_shapes.h"

namespace shapeload::testing {
namespace {

// Largest distance at which two points still count as the same, and how far from X = 0 a closing
// line's end may lie.
constexpr double tolerance = 0.0001;

struct xy {
  double x = 0, y = 0;
};
// Compares by straight-line distance, inclusive: (0, 0) and (0.00006, 0.00008) are 0.0001 apart
// and so count as near.
bool near(xy a, xy b) { return std::hypot(a.x - b.x, a.y - b.y) <= tolerance; }
// The shape generator's point in the host's coordinates.
xy turned(double x, double y) { return {y, -x}; }
// Reads a host point's X and Y into the plain pair that both readers compare.
xy of(host::ISimPoint& p) { return {p.X(), p.Y()}; }

// A contour element as both sides can state it: its ends, and an arc's centre.
struct element {
  // The DXF reader stores 1, 2 or 3 for the layers CUT, SHANK and NOCUT, and the .geo reader
  // stores the record's ISCUT. The host side stores the content's IsCut(), so both sides must use
  // the same codes to match.
  long is_cut = 0;
  bool arc = false;
  xy start, end, centre;
};

// Kind and cut code must agree. The ends may match in either order, so a line drawn from A to B
// equals one drawn from B to A. Centres are compared only when both elements are arcs.
bool same_element(const element& a, const element& b) {
  if (a.is_cut != b.is_cut || a.arc != b.arc) return false;
  const bool ends = (near(a.start, b.start) && near(a.end, b.end)) || (near(a.start, b.end) && near(a.end, b.start));
  return ends && (!a.arc || near(a.centre, b.centre));
}

// Host collections are indexed from 1. For each curve, extremity 1 becomes the start and extremity
// 2 the end. An arc also takes its centre, through a cast to the arc interface.
std::vector<element> elements_of(const com_ptr<shapeload::_QMEspToolGeometry>& geometry) {
  std::vector<element> elements;
  const auto components = geometry->Components();
  for (long i = 1; i <= components->Count(); ++i) {
    const auto content = content_of(components->Item(_variant_t(static_cast<int>(i))));
    const auto profile = content->profile();
    for (long j = 1; j <= profile->Count(); ++j) {
      const auto curve = platform::com::com_cast<host::ISimCurve>(profile->Item(j));
      element e{content->IsCut(),
                curve->ElementType() == host::element_arc,
                of(*curve->ExtremityPoint(1)),
                of(*curve->ExtremityPoint(2)),
                {}};
      if (e.arc) e.centre = of(*platform::com::com_cast<host::ISimArc>(curve)->CenterPoint());
      elements.push_back(e);
    }
  }
  return elements;
}

// Every element of the file is in the shape; what else the shape holds are the lines that close
// its contours towards the axis X = 0.
void expect_shape_of_file(const std::vector<element>& file, const std::vector<element>& shape) {
  // Without this check an empty file would match any shape. The ASSERT leaves only this helper,
  // not the whole test.
  ASSERT_FALSE(file.empty());
  // Marks each shape element that has been used, so one shape element cannot answer for two equal
  // elements of the file.
  std::vector<bool> matched(shape.size(), false);
  for (const auto& element : file) {
    bool found = false;
    // The first unused shape element that matches is taken.
    for (std::size_t i = 0; i < shape.size() && !found; ++i)
      if (!matched[i] && same_element(element, shape[i])) matched[i] = found = true;
    EXPECT_TRUE(found) << "an element of the file is missing: " << element.start.x << "," << element.start.y << " - "
                       << element.end.x << "," << element.end.y;
  }
  // Whatever is left unmatched must be a line with at least one end within tolerance of X = 0.
  for (std::size_t i = 0; i < shape.size(); ++i) {
    if (matched[i]) continue;
    const auto& e = shape[i];
    EXPECT_TRUE(!e.arc && (std::fabs(e.start.x) <= tolerance || std::fabs(e.end.x) <= tolerance))
        << "an element beyond the file that is no line to the axis: " << e.start.x << "," << e.start.y;
  }
}

// Reads the CUT, SHANK and NOCUT layers into elements, with every point turned into the host's
// coordinates.
std::vector<element> dxf_elements(const fs::path& file) {
  DxfFile dxf;
  dxf.OpenFile(file);
  std::vector<element> elements;
  const std::pair<const wchar_t*, long> layers[] = {{L"CUT", 1}, {L"SHANK", 2}, {L"NOCUT", 3}};
  for (const auto& [name, is_cut] : layers) {
    const auto on_layer = dxf.Entities()->GetEntitiesByLayer(dxf.Layers()->GetLayer(name));
    for (const auto& entity : *on_layer) {
      const auto points = dxf.Utility()->GetEntityWCSPoints(*entity);
      if (entity->EntityType() == dxf_entity_type::line) {
        // Zero-length lines are dropped, so the shape is not required to contain them.
        if (static_cast<DxfLine&>(*entity).Length() == 0) continue;
        elements.push_back(
            {is_cut, false, turned(points[0]->X(), points[0]->Y()), turned(points[1]->X(), points[1]->Y()), {}});
      } else if (entity->EntityType() == dxf_entity_type::arc) {
        // For an arc, WCS point 0 is used as the centre and points 1 and 2 as its ends.
        elements.push_back({is_cut, true, turned(points[1]->X(), points[1]->Y()),
                            turned(points[2]->X(), points[2]->Y()), turned(points[0]->X(), points[0]->Y())});
      }
    }
  }
  return elements;
}

// The lines and arcs of a .geo file, read record by record; an arc's centre is where its three
// points are equally far.
std::vector<element> geo_elements(const fs::path& file) {
  std::vector<element> elements;
  // Reads the whole file at once and splits it into lines.
  std::istringstream in(read_text(file));
  std::map<std::string, double> record;
  for (std::string line; std::getline(in, line);) {
    // Strips the trailing carriage return of CRLF files; otherwise "ENDEntity" would never compare
    // equal.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const auto equals = line.find('=');
    if (equals != std::string::npos) {
      // Each key=value line sets one field of the current record. A value that is not a number
      // makes std::stod throw.
      record[line.substr(0, equals)] = std::stod(line.substr(equals + 1));
      continue;
    }
    // Lines that are neither key=value nor ENDEntity are ignored. ENDEntity turns the collected
    // record into one element.
    if (line != "ENDEntity") continue;
    // operator[] yields 0 for any key the record lacks.
    const xy s = turned(record["P1X"], record["P1Y"]), e = turned(record["P2X"], record["P2Y"]);
    const long is_cut = static_cast<long>(record["ISCUT"]);
    // TYPE 1 is a line, and it is kept only when its ends are farther apart than the tolerance.
    if (record["TYPE"] == 1 && !near(s, e)) elements.push_back({is_cut, false, s, e, {}});
    if (record["TYPE"] == 2) {
      const xy m = turned(record["PMIDX"], record["PMIDY"]);
      // This is the circumcentre of start, middle and end. For s = (1, 0), m = (0, 1), e = (-1,
      // 0): d = 2·(1 + 0 + 1) = 4, and the centre works out to (0/4, 0/4) = (0, 0). Turning all
      // three points first gives the same centre as turning it afterwards.
      const double d = 2 * (s.x * (m.y - e.y) + m.x * (e.y - s.y) + e.x * (s.y - m.y));
      const auto sq = [](xy p) { return p.x * p.x + p.y * p.y; };
      const xy c{(sq(s) * (m.y - e.y) + sq(m) * (e.y - s.y) + sq(e) * (s.y - m.y)) / d,
                 (sq(s) * (e.x - m.x) + sq(m) * (s.x - e.x) + sq(e) * (m.x - s.x)) / d};
      elements.push_back({is_cut, true, s, e, c});
    }
    // Clears the record so the next entity inherits no keys from this one.
    record.clear();
  }
  return elements;
}

class ShapeRoundTrip : public LoaderTest {
 protected:
  // The tests read the files again after loading, so the loader is told to keep them in the
  // transfer directory.
  ShapeRoundTrip() {
    document_ = host_.new_document(host::unit_metric, host::machine_mill);
    loader_->EspritApplication(host_.application());
    loader_->TransferDirectory(TransferDirectory());
    loader_->KeepLoadedGeofiles(true);
  }

  // Tool 1001 becomes "Demo #1001"; its file is named "1001.dxf" or "1001.geo".
  static std::wstring ToolId(int number) { return L"Demo #" + std::to_wstring(number); }
  com_ptr<shapeload::_QMEspToolGeometry> geometry(int number) const {
    return loader_->ToolGeometries()->Item(_variant_t(ToolId(number)));
  }

  // Every demo tool in the document with its shape loaded from the transfer directory.
  void load_all(bool geo) {
    // Runs the generator over the demo database, which writes one file per demo tool into the
    // transfer directory.
    demo_shapes(host_.folder() / "demo", QM_SHAPE_GENERATOR).write(transfer_, geo);
    loader_->FileFormat(geo ? shapeload::QMGeometry_GEO : shapeload::QMGeometry_DXF);
    for (const int number : demo_shapes::tool_numbers) host_.add_tool(155, ToolId(number), number);
    // Loads every tool of the document at once; 0 means success.
    ASSERT_EQ(loader_->GetQuillmarkShapes(document_->Tools(), false), 0);
    EXPECT_TRUE(sink_.requests().empty());
  }

  // Created when the member is initialised, so the constructor body can already configure it.
  com_ptr<QMEspGraphic> loader_ = new_loader();
  com_ptr<host::IDocument> document_;
};

TEST_F(ShapeRoundTrip, DxfFilesBecomeTheirContoursTurnedIntoTheHostsCoordinates) {
  load_all(false);
  for (const int number : demo_shapes::tool_numbers) {
    SCOPED_TRACE(number);
    expect_shape_of_file(dxf_elements(transfer_ / (std::to_string(number) + ".dxf")), elements_of(geometry(number)));
  }
}

TEST_F(ShapeRoundTrip, GeoFilesBecomeTheirContoursTurnedIntoTheHostsCoordinates) {
  load_all(true);
  for (const int number : demo_shapes::tool_numbers) {
    SCOPED_TRACE(number);
    expect_shape_of_file(geo_elements(transfer_ / (std::to_string(number) + ".geo")), elements_of(geometry(number)));
  }
}

TEST_F(ShapeRoundTrip, TheSimulationShowsTheLoadedShapes) {
  load_all(false);
  host_.run_simulation();
  EXPECT_TRUE(host_.event_failures().empty());
  int cutting_tools = 0;
  for (const int number : demo_shapes::tool_numbers) {
    SCOPED_TRACE(number);
    const auto components = geometry(number)->Components();
    const auto simulated = document_->Simulation()->Machine()->Tools()->Item(_variant_t(ToolId(number)));
    long parts_from_shape = 0;
    com_ptr<host::ISimProfile> cutting;
    for (long i = 1; i <= components->Count(); ++i) {
      const auto content = content_of(components->Item(_variant_t(static_cast<int>(i))));
      // Every component other than the cutting one counts as a part. Only the first cutting
      // component supplies the expected cutting profile.
      if (content->IsCut() != cut) ++parts_from_shape;
      else if (!cutting) cutting = content->profile();
    }
    const auto simulated_cutting = simulated.query<host::ISimCuttingTool>()->CuttingProfile();
    if (cutting) {
      ++cutting_tools;
      // The simulated tool must hold the very profile object that was loaded, not a copy.
      EXPECT_TRUE(platform::com::same_object(simulated_cutting, cutting));
    } else {
      EXPECT_FALSE(simulated_cutting) << "a shape without CUT contour leaves the tool without cutting profile";
    }
    if (parts_from_shape > 0) {
      EXPECT_EQ(simulated->Parts()->Count(), parts_from_shape);
    }
  }
  // Requires at least 5 of the 9 demo tools to have a CUT contour.
  EXPECT_GE(cutting_tools, 5) << "most demo tools cut";
}

TEST_F(ShapeRoundTrip, StoredShapesSurviveSavingAndReopening) {
  load_all(false);
  std::map<int, std::vector<element>> before;
  for (const int number : demo_shapes::tool_numbers) before[number] = elements_of(geometry(number));
  // Empties the transfer directory so that reopened shapes can come only from what the document
  // stored.
  fs::remove_all(transfer_);
  fs::create_directories(transfer_);

  host_.save_and_reopen();
  ASSERT_EQ(loader_->ToolGeometries()->Count(), static_cast<long>(std::size(demo_shapes::tool_numbers)));
  for (const int number : demo_shapes::tool_numbers) {
    SCOPED_TRACE(number);
    const auto after = elements_of(geometry(number));
    // Same count and the same order: stored elements come back one for one.
    ASSERT_EQ(after.size(), before[number].size());
    for (std::size_t i = 0; i < after.size(); ++i) {
      EXPECT_TRUE(same_element(after[i], before[number][i])) << "element " << i;
      // same_element ignores direction, so this also checks that each element still starts where
      // it did.
      EXPECT_TRUE(near(after[i].start, before[number][i].start)) << "element " << i << " keeps its direction";
    }
  }
  EXPECT_TRUE(sink_.requests().empty());
}

}  // namespace
}  // namespace shapeload::testing
