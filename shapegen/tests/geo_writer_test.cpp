// The .geo writer: records per element kind and the lead-in from the origin.
#include "shapegen/program/geo_writer.h"

#include <gtest/gtest.h>

#include "shapegen/tests/shape_text_support.h"

namespace shapegen {
namespace {

using testing::cr_lf_lines;
using testing::outline;
using text_lines = std::vector<std::string>;

// Shared by the tests: a line from (0,5) to (-12.25,5) on the shank layer, which is written as
// ISCUT=2.
const ContourElement line{.kind = line_element, .x1 = 0, .y1 = 5, .x2 = -12.25f, .y2 = 5, .layer = layer_shank};

TEST(GeoWriter, LineAndArcRecords) {
  std::string text;
  write_geo_record(text, line);
  // A line record holds its two end points with six decimals, the layer as ISCUT and ENDEntity,
  // each on its own CR LF line.
  EXPECT_EQ(cr_lf_lines(text), (text_lines{"TYPE=1", "P1X=0.000000", "P1Y=5.000000", "P2X=-12.250000", "P2Y=5.000000",
                                           "ISCUT=2", "ENDEntity"}));
  text.clear();
  write_geo_record(text, {.kind = arc_element,
                          .x1 = -1,
                          .y1 = 2,
                          .x2 = -2,
                          .y2 = 1,
                          .PMIDX = -1.5f,
                          .PMIDY = 1.5f,
                          .RAD = 1,
                          .SA = 1.5707964f,
                          .EA = 3.1415927f,
                          .MIDX = -2,
                          .MIDY = 2,
                          .layer = layer_cut});
  // The arc record adds the midpoint, the centre and the angles, kept in radians: 1.5707964 rounds
  // to 1.570796.
  EXPECT_EQ(cr_lf_lines(text),
            (text_lines{"TYPE=2", "P1X=-1.000000", "P1Y=2.000000", "P2X=-2.000000", "P2Y=1.000000", "ISCUT=1",
                        "PMIDX=-1.500000", "PMIDY=1.500000", "MIDX=-2.000000", "MIDY=2.000000", "SA=1.570796",
                        "EA=3.141593", "RAD=1.000000", "ENDEntity"}));
}

TEST(GeoWriter, AnEmptyFirstElementAwayFromTheOriginIsReachedFromIt) {
  ContourTable table;
  const auto count = outline(table, {{.kind = empty_element, .x1 = 0, .y1 = 5, .layer = layer_shank}, line});
  // The empty element at (0,5) becomes a TYPE=0 record at the origin, followed by a line from the
  // origin up to (0,5) on the same layer, and then the shared line.
  EXPECT_EQ(
      cr_lf_lines(geo_file_text(table, count)),
      (text_lines{"TYPE=0", "P1X=0.000000", "P1Y=0.000000", "P2X=0.000000",   "P2Y=0.000000", "ISCUT=2", "ENDEntity",
                  "TYPE=1", "P1X=0.000000", "P1Y=0.000000", "P2X=0.000000",   "P2Y=5.000000", "ISCUT=2", "ENDEntity",
                  "TYPE=1", "P1X=0.000000", "P1Y=5.000000", "P2X=-12.250000", "P2Y=5.000000", "ISCUT=2", "ENDEntity"}));
}

TEST(GeoWriter, AnEmptyFirstElementAtTheOriginIsWrittenAsItIs) {
  ContourTable table;
  const auto count = outline(table, {{.kind = empty_element, .layer = layer_cut}, line});
  const text_lines lines = cr_lf_lines(geo_file_text(table, count));
  // Two records of seven lines each, so no lead-in is added for an empty element already at the
  // origin.
  ASSERT_EQ(lines.size(), 14u);
  EXPECT_EQ(
      text_lines(lines.begin(), lines.begin() + 7),
      (text_lines{"TYPE=0", "P1X=0.000000", "P1Y=0.000000", "P2X=0.000000", "P2Y=0.000000", "ISCUT=1", "ENDEntity"}));
  EXPECT_EQ(lines[7], "TYPE=1");
}

TEST(GeoWriter, NoElementsNoRecords) {
  ContourTable table;
  // An empty outline gives an empty text, with no header or trailer.
  EXPECT_EQ(geo_file_text(table, outline(table, {})), "");
}

}  // namespace
}  // namespace shapegen
