// DXF shape files into a tool geometry: layers in the order CUT, SHANK, NOCUT, the shape
// generator's coordinates turned into the host's ((x, y) becomes (y, -x)), open contours closed
// towards the axis, and files that hold no complete shape refused without touching the geometry.
#include "platform/file/path_text.h"
#include "platform/registry/store.h"
#include "shapeload/loader/tests/loader_test_support.h"
#include "shapeload/loader/tool_geometries.h"

namespace shapeload::testing {
namespace {

// Fixture for loading DXF text: every load goes through the same geometry, and the host's message
// boxes are recorded in `sink_`.
class DxfShapeTest : public LoaderTest {
 protected:
  // One geometry serves all the loads of a test. The Cases table expects exactly the last file's
  // shape after each load, so a successful load replaces the components rather than adding to
  // them.
  com_ptr<shapeload::_QMEspToolGeometry> geometry_ =
      platform::com::make_object<QMEspToolGeometries>()->AddToolGeometry(L"T1");

  // Each call overwrites shape.dxf in the transfer folder and returns LoadDxfFile's code, where 0
  // means the shape loaded.
  long load(const std::string& text) {
    const auto file = transfer_ / "shape.dxf";
    write_text(file, text);
    return geometry_->LoadDxfFile(platform::file::path_to_text(file));
  }
};

// The same text with a line feed alone ending each line.
std::string line_feeds_only(std::string text) {
  // Every CR is removed, so CRLF line ends become LF. A CR that stands alone is dropped as well.
  std::erase(text, '\r');
  return text;
}

// Coordinates map (x, y) to (y, -x). For example, the CUT line from (0,5) to (-20,5) becomes
// (5,0)-(5,20). An open contour gets a line from the axis to its first point and from its last
// point back to the axis. The number before each component is its layer's code: 1 for CUT, 2 for
// SHANK and 3 for NOCUT.
TEST_F(DxfShapeTest, Cases) {
  const struct {
    const char* what;
    dxf_shape_text shape;
    std::vector<std::string> layers;
    const char* expected;
  } cases[] = {
      {"a tool: open contours closed towards the axis, CUT before SHANK before NOCUT",
       dxf_shape_text()
           .line("NOCUT", -50, 4, -50, 0)
           .line("SHANK", -20, 5, -20, 4)
           .line("SHANK", -20, 4, -50, 4)
           .line("CUT", 0, 0, 0, 5)
           .line("CUT", 0, 5, -20, 5),
       {"CUT", "SHANK", "NOCUT"},
       "1: L(0,0)-(5,0) L(5,0)-(5,20) L(5,20)-(0,20) | 2: L(0,20)-(5,20) L(5,20)-(4,20) L(4,20)-(4,50) "
       "L(4,50)-(0,50) | 3: L(0,50)-(4,50) L(4,50)-(0,50)"},
      {"a contour entered at its far end runs from the tip all the same",
       dxf_shape_text().line("CUT", -20, 5, 0, 5).line("CUT", 0, 5, 0, 0),
       {"CUT"},
       "1: L(0,0)-(5,0) L(5,0)-(5,20) L(5,20)-(0,20)"},
      {"two separate SHANK contours are two components",
       dxf_shape_text().line("SHANK", 0, 2, -5, 2).line("SHANK", -10, 3, -15, 3),
       {"SHANK"},
       "2: L(0,0)-(2,0) L(2,0)-(2,5) L(2,5)-(0,5) | 2: L(0,10)-(3,10) L(3,10)-(3,15) L(3,15)-(0,15)"},
      {"ends within 0.0001 of the axis stay as they are",
       dxf_shape_text().line("CUT", 0, 0.00004, -10, 0.00004),
       {"CUT"},
       "1: L(0,0)-(0,10)"},
      {"an end 0.5 from the axis gets a line to it",
       dxf_shape_text().line("CUT", 0, 0.5, -10, 0.5),
       {"CUT"},
       "1: L(0,0)-(0.5,0) L(0.5,0)-(0.5,10) L(0.5,10)-(0,10)"},
      {"a line's ends beyond the axis are pulled onto it",
       dxf_shape_text().line("CUT", 0, -3, -10, -3),
       {"CUT"},
       "1: L(0,0)-(0,10)"},
      {"an arc's end beyond the axis stays",
       dxf_shape_text().arc("CUT", 0, 0, 2, 180, 270),
       {"CUT"},
       "1: A(-2,0)-(0,2)c(0,0)"},
      {"a circle is a closed profile of its own", dxf_shape_text().circle("NOCUT", -5, 0, 1), {"NOCUT"}, "3: C(0,5)1"},
      {"points and lines without length take part in nothing",
       dxf_shape_text().Point("CUT", 1, 1).line("CUT", 2, 2, 2, 2).line("CUT", 0, 3, -4, 3),
       {"CUT"},
       "1: L(0,0)-(3,0) L(3,0)-(3,4) L(3,4)-(0,4)"},
      {"layer names match whatever their letter case",
       dxf_shape_text().line("cut", 0, 1, -1, 1),
       {"cut"},
       "1: L(0,0)-(1,0) L(1,0)-(1,1) L(1,1)-(0,1)"},
      {"entities on layers the table lacks are never read",
       dxf_shape_text().line("SHANK", 0, 1, -1, 1).line("OTHER", 0, 1, -1, 1).line("CUT", 0, 2, -1, 2),
       {"CUT"},
       "1: L(0,0)-(2,0) L(2,0)-(2,1) L(2,1)-(0,1)"},
  };
  // `text(true, layers)` writes a complete file whose layer table holds only `layers`. The last
  // case shows that entities on a layer missing from that table are skipped.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(load(c.shape.text(true, c.layers)), 0);
    EXPECT_EQ(describe(geometry_), c.expected);
  }
  // None of the loads above may ask for a message box.
  EXPECT_TRUE(sink_.requests().empty());
}

// The four lines form a rectangle: (0,0), (0,2), (-3,2), (-3,0) become (0,0), (2,0), (2,3), (0,3).
// The contour returns to its start, so no line to the axis is added.
TEST_F(DxfShapeTest, AClosedContourNeedsNoLineToTheAxis) {
  ASSERT_EQ(load(dxf_shape_text()
                     .line("NOCUT", 0, 0, 0, 2)
                     .line("NOCUT", 0, 2, -3, 2)
                     .line("NOCUT", -3, 2, -3, 0)
                     .line("NOCUT", -3, 0, 0, 0)
                     .text()),
            0);
  EXPECT_EQ(describe(geometry_), "3: L(0,0)-(2,0) L(2,0)-(2,3) L(2,3)-(0,3) L(0,3)-(0,0)");
}

// The CRLF load is done first and its description taken as the reference, so both line-end forms
// must give the same components.
TEST_F(DxfShapeTest, AFileWithLineFeedsOnlyLoadsLikeOneWithCrLf) {
  const dxf_shape_text shape = dxf_shape_text().line("CUT", 0, 1, -1, 1);
  ASSERT_EQ(load(shape.text()), 0);
  const std::string crlf = describe(geometry_);
  EXPECT_EQ(load(line_feeds_only(shape.text())), 0);
  EXPECT_EQ(describe(geometry_), crlf);
}

// A good shape is loaded first, so the test can see that each refused file leaves that shape in
// place.
TEST_F(DxfShapeTest, AFileWithoutACompleteShapeLeavesTheGeometryAsItWas) {
  const std::string good = dxf_shape_text().line("CUT", 0, 1, -1, 1).text();
  ASSERT_EQ(load(good), 0);
  const std::string loaded = describe(geometry_);

  const struct {
    const char* what;
    std::string text;
  } refused[] = {
      {"empty file", ""},
      {"garbage", "this is no DXF file\r\nat all\r\n"},
      {"cut short before its EOF", dxf_shape_text().line("CUT", 0, 2, -2, 2).text(false)},
      {"cut short in the middle", good.substr(0, good.size() / 2)},
      {"no contour on the three layers", dxf_shape_text().line("OTHER", 0, 2, -2, 2).text(true, {"OTHER"})},
      {"LF line ends, cut short", line_feeds_only(dxf_shape_text().line("CUT", 0, 2, -2, 2).text(false))},
  };
  for (const auto& c : refused) {
    SCOPED_TRACE(c.what);
    // Each refused text returns dxf_no_shape rather than raising an error, and the components from
    // the good load survive.
    EXPECT_EQ(load(c.text), load_result::dxf_no_shape);
    EXPECT_EQ(describe(geometry_), loaded);
  }
}

TEST_F(DxfShapeTest, ErrorsOfTheFileReachTheCallerAndLeaveTheGeometryAsItWas) {
  ASSERT_EQ(load(dxf_shape_text().line("CUT", 0, 1, -1, 1).text()), 0);
  const std::string loaded = describe(geometry_);
  // The missing file is passed straight to LoadDxfFile, because `load` would create it.
  EXPECT_EQ(error_of([&] { geometry_->LoadDxfFile(platform::file::path_to_text(transfer_ / "missing.dxf")); }),
            run_time_error(53))
      << "file not found, as the run-time error 53";
  EXPECT_EQ(error_of([&] { load("0\r\nSECTION\r\n2\r\nENTITIES\r\n0\r\nLINE\r\n10\r\n1e999\r\n0\r\nEOF\r\n"); }),
            run_time_error(6))
      << "overflow, as the run-time error 6";
  EXPECT_EQ(
      error_of([&] { load("0\r\nSECTION\r\n2\r\nENTITIES\r\n0\r\nLINE\r\n10\r\nnan\r\n0\r\nENDSEC\r\n0\r\nEOF\r\n"); }),
      run_time_error(13))
      << "a coordinate that is no number, as the run-time error 13 (type mismatch)";
  // None of the three errors changed the shape loaded before them.
  EXPECT_EQ(describe(geometry_), loaded);
}

// There is no LoaderTest fixture here, because the registry must lack the host. The test builds
// its own folder, registry override and message sink instead.
TEST(DxfShapeWithoutHost, AProfileThatCannotBeConvertedIsLeftOutWithABox) {
  platform::test_support::temp_folder folder;
  // A registry without the host: no simulation object can be made.
  platform::registry::store_override no_host(std::make_shared<platform::registry::memory_store>());
  // While `scope` lives, message boxes go to `sink` and are recorded instead of shown.
  platform::window::recording_sink sink;
  platform::window::scoped_message_sink scope(sink);
  const auto file = folder / "shape.dxf";
  // One CUT contour and one SHANK contour give two profiles to convert, and both conversions fail.
  write_text(file, dxf_shape_text().line("CUT", 0, 1, -1, 1).line("SHANK", -1, 1, -2, 1).text());
  const auto geometry = platform::com::make_object<QMEspToolGeometries>()->AddToolGeometry(L"T1");
  EXPECT_EQ(geometry->LoadDxfFile(platform::file::path_to_text(file)), load_result::dxf_no_shape);
  EXPECT_EQ(geometry->Components()->Count(), 0);
  // Every profile fails, so nothing is added and the load reports dxf_no_shape.
  ASSERT_EQ(sink.requests().size(), 2u) << "one box per profile, whatever silence was asked for";
  const auto& box = sink.requests().front();
  // Only the start of the text is fixed: the failing routine's name and then the error code, each
  // followed by CRLF.
  EXPECT_TRUE(box.text.starts_with(L"Error in m_CreateSimuProfileFromDxfProfile\r\n-2147221164\r\n"))
      << platform::text::wide_to_utf8(box.text);
  EXPECT_EQ(box.caption, L"QMEspritGetShape");
  EXPECT_EQ(box.style, platform::window::MB_OK | platform::window::MB_ICONEXCLAMATION);
}

}  // namespace
}  // namespace shapeload::testing
