// .geo shape files into a tool geometry: records of KEY=value lines ended by ENDEntity, turned
// into the host's coordinates, consecutive elements of one layer that meet forming one component.
#include "platform/file/path_text.h"
#include "shapeload/loader/tests/loader_test_support.h"
#include "shapeload/loader/tool_geometries.h"

namespace shapeload::testing {
namespace {

// Fixture that writes text to shape.geo and loads it into one geometry, the same geometry for
// every load of a test.
class GeoShapeTest : public LoaderTest {
 protected:
  // Each successful load replaces the components this geometry holds. The tables below expect only
  // the last file's shape.
  com_ptr<shapeload::_QMEspToolGeometry> geometry_ =
      platform::com::make_object<QMEspToolGeometries>()->AddToolGeometry(L"T1");

  // The text is written as it is, with no line ends added or changed, so the refused LF-only case
  // really reaches the reader with LF alone.
  long load(const std::string& text) {
    const auto file = transfer_ / "shape.geo";
    write_text(file, text);
    return geometry_->LoadGeoFile(platform::file::path_to_text(file));
  }
};

// A tool as the shape generator writes it: a leading record of type 0 (no element), a cutting
// part and a non-cutting part.
const std::string tool_text =
    "TYPE=0\r\nP1X=0.000000\r\nP1Y=0.000000\r\nP2X=0.000000\r\nP2Y=0.000000\r\nISCUT=1\r\n"
    "ENDEntity\r\n" +
    geo_line(0, 0, -1.5, 4.25, 1) + geo_line(-1.5, 4.25, -36, 4.25, 1) + geo_line(-36, 4.25, -36, 4, 1) +
    geo_line(-36, 4, -36, 31.5, 3);
// The line from (0,0) to (-1.5,4.25) becomes (0,0)-(4.25,1.5) and starts on the axis, so no line
// to the axis precedes it. The layer-3 line starts at (4,36), off the axis, so L(0,36)-(4,36)
// comes first.
const char tool_shape[] =
    "1: L(0,0)-(4.25,1.5) L(4.25,1.5)-(4.25,36) L(4.25,36)-(4,36) | 3: L(0,36)-(4,36) L(4,36)-(31.5,36)";

// In the "two =" case, P1X is empty and reads as 0, and the line "P2Y=5=7" is skipped, so P2Y
// keeps the 0 it was given when TYPE started the record. The end is therefore (-10,0), which
// becomes (0,10).
TEST_F(GeoShapeTest, Cases) {
  const struct {
    const char* what;
    std::string text;
    long code;
    const char* expected;
  } cases[] = {
      {"a tool", tool_text, 0, tool_shape},
      {"keys in any case, with blanks around them and the line",
       "  type = 1 \r\np1x=0\r\n P1Y =5\r\nP2x= -10 \r\n p2Y=5\r\nIsCut=2\r\n EndEntity \r\n", 0,
       "2: L(0,0)-(5,0) L(5,0)-(5,10)"},
      {"a line with two = is no key line; an empty value is 0",
       "TYPE=1\r\nP1X=\r\nP1Y=5\r\nP2X=-10\r\nP2Y=5=7\r\nISCUT=1\r\nENDEntity\r\n", 0, "1: L(0,0)-(5,0) L(5,0)-(0,10)"},
      {"numbers end where a character does not fit",
       "TYPE=1\r\nP1X=0\r\nP1Y=12.5mm\r\nP2X=-10\r\nP2Y=12,5\r\nISCUT=1\r\nENDEntity\r\n", 0,
       "1: L(0,0)-(12.5,0) L(12.5,0)-(12,10)"},
      {"a record without TYPE keeps the values it does not repeat",
       geo_line(0, 2, -4, 2, 1) + "P1X=-4\r\nP2X=-8\r\nENDEntity\r\n", 0, "1: L(0,0)-(2,0) L(2,0)-(2,4) L(2,4)-(2,8)"},
      {"TYPE starts afresh, ISCUT included", geo_line(0, 2, -4, 2, 2) + "TYPE=1\r\nP2X=-3\r\nENDEntity\r\n", 0,
       "2: L(0,0)-(2,0) L(2,0)-(2,4) | 3: L(0,0)-(0,3)"},
      {"a line without length adds nothing", geo_line(0, 2, -4, 2, 1) + geo_line(-4, 2, -4, 2, 1), 0,
       "1: L(0,0)-(2,0) L(2,0)-(2,4)"},
      {"ends that do not meet start a component", geo_line(0, 2, -4, 2, 1) + geo_line(-5, 2, -6, 2, 1), 0,
       "1: L(0,0)-(2,0) L(2,0)-(2,4) | 1: L(0,5)-(2,5) L(2,5)-(2,6)"},
      {"another layer starts a component where the ends meet", geo_line(0, 2, -4, 2, 1) + geo_line(-4, 2, -6, 2, 2), 0,
       "1: L(0,0)-(2,0) L(2,0)-(2,4) | 2: L(0,4)-(2,4) L(2,4)-(2,6)"},
      {"a start on the axis needs no line to it; 0.0001 beside it does",
       geo_line(0, 0, -4, 0, 1) + geo_line(-5, 0.0001, -6, 0.0001, 1), 0,
       "1: L(0,0)-(0,4) | 1: L(0,5)-(0.0001,5) L(0.0001,5)-(0.0001,6)"},
      {"an arc through its middle point", geo_arc(-10, 5, -15, 0, -13.535534, 3.535534, 1), 0,
       "1: L(0,10)-(5,10) A(5,10)-(0,15)c(0,10)"},
      {"an arc that cannot be built becomes a line", geo_line(0, 2, -4, 2, 1) + geo_arc(-4, 2, -8, 2, -6, 2, 1),
       load_result::geo_arc_replaced, "1: L(0,0)-(2,0) L(2,0)-(2,4) L(2,4)-(2,8)"},
  };
  // Each case loads into the same geometry, so an expectation also shows that nothing is left over
  // from the previous case.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(load(c.text), c.code);
    EXPECT_EQ(describe(geometry_), c.expected);
  }
}

// Every refused file returns geo_no_shape and leaves tool_shape in place. The LF-only file is read
// as one long line, so no ENDEntity is ever found.
TEST_F(GeoShapeTest, AFileWithoutACompleteShapeLeavesTheGeometryAsItWas) {
  ASSERT_EQ(load(tool_text), 0);
  const struct {
    const char* what;
    std::string text;
    long code;
  } refused[] = {
      {"empty file", "", load_result::geo_no_shape},
      {"no ENDEntity", "TYPE=1\r\nP1X=0\r\nP1Y=5\r\nP2X=-5\r\nP2Y=5\r\nISCUT=1\r\n", load_result::geo_no_shape},
      {"only records of type 0", "TYPE=0\r\nISCUT=1\r\nENDEntity\r\n", load_result::geo_no_shape},
      {"garbage", "\x01\x02garbage\r\nno=record=here\r\n", load_result::geo_no_shape},
      {"cut short inside the last record", tool_text.substr(0, tool_text.size() - 20), load_result::geo_no_shape},
      {"line feeds only, one long line", "TYPE=1\nP1X=0\nP1Y=5\nP2X=-5\nP2Y=5\nISCUT=1\nENDEntity\n",
       load_result::geo_no_shape},
  };
  for (const auto& c : refused) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(load(c.text), c.code);
    EXPECT_EQ(describe(geometry_), tool_shape);
  }
  // A missing .geo file comes back as the code geo_not_opened, not as a raised error, unlike a
  // missing DXF file.
  EXPECT_EQ(geometry_->LoadGeoFile(platform::file::path_to_text(transfer_ / "missing.geo")),
            load_result::geo_not_opened);
  EXPECT_EQ(describe(geometry_), tool_shape);
}

// These values are too large for their types. Each raises run-time error 6 instead of returning a
// code, and the shape loaded first stays as it was.
TEST_F(GeoShapeTest, NumbersBeyondTheirTypeAreErrorsThatLeaveTheGeometryAsItWas) {
  ASSERT_EQ(load(tool_text), 0);
  for (const std::string text : {"TYPE=40000\r\nENDEntity\r\n", "TYPE=1\r\nISCUT=1e12\r\nENDEntity\r\n",
                                 "TYPE=1\r\nP1X=1e999\r\nENDEntity\r\n", "TYPE=2\r\nRAD=1e999\r\nENDEntity\r\n"}) {
    SCOPED_TRACE(text);
    EXPECT_EQ(error_of([&] { load(text); }), run_time_error(6)) << "overflow";
    EXPECT_EQ(describe(geometry_), tool_shape);
  }
}

}  // namespace
}  // namespace shapeload::testing
