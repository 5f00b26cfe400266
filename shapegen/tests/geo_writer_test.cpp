// The .geo writer: records per element kind and the lead-in from the origin.
#include "shapegen/program/geo_writer.h"

#include <gtest/gtest.h>

#include "shapegen/tests/shape_text_support.h"

namespace shapegen {
namespace {

using testing::CrLfLines;
using testing::Outline;
using Lines = std::vector<std::string>;

const ContourElement kLine{.kind = kLineElement, .x1 = 0, .y1 = 5, .x2 = -12.25f, .y2 = 5, .layer = kLayerShank};

TEST(GeoWriter, LineAndArcRecords) {
  std::string text;
  WriteGeoRecord(text, kLine);
  EXPECT_EQ(CrLfLines(text), (Lines{"TYPE=1", "P1X=0.000000", "P1Y=5.000000", "P2X=-12.250000", "P2Y=5.000000",
                                    "ISCUT=2", "ENDEntity"}));
  text.clear();
  WriteGeoRecord(text, {.kind = kArcElement, .x1 = -1, .y1 = 2, .x2 = -2, .y2 = 1, .PMIDX = -1.5f, .PMIDY = 1.5f,
                        .RAD = 1, .SA = 1.5707964f, .EA = 3.1415927f, .MIDX = -2, .MIDY = 2, .layer = kLayerCut});
  EXPECT_EQ(CrLfLines(text),
            (Lines{"TYPE=2", "P1X=-1.000000", "P1Y=2.000000", "P2X=-2.000000", "P2Y=1.000000", "ISCUT=1",
                   "PMIDX=-1.500000", "PMIDY=1.500000", "MIDX=-2.000000", "MIDY=2.000000", "SA=1.570796",
                   "EA=3.141593", "RAD=1.000000", "ENDEntity"}));
}

TEST(GeoWriter, AnEmptyFirstElementAwayFromTheOriginIsReachedFromIt) {
  ContourTable table;
  const auto count = Outline(table, {{.kind = kEmptyElement, .x1 = 0, .y1 = 5, .layer = kLayerShank}, kLine});
  EXPECT_EQ(CrLfLines(GeoFileText(table, count)),
            (Lines{"TYPE=0", "P1X=0.000000", "P1Y=0.000000", "P2X=0.000000", "P2Y=0.000000", "ISCUT=2", "ENDEntity",
                   "TYPE=1", "P1X=0.000000", "P1Y=0.000000", "P2X=0.000000", "P2Y=5.000000", "ISCUT=2", "ENDEntity",
                   "TYPE=1", "P1X=0.000000", "P1Y=5.000000", "P2X=-12.250000", "P2Y=5.000000", "ISCUT=2",
                   "ENDEntity"}));
}

TEST(GeoWriter, AnEmptyFirstElementAtTheOriginIsWrittenAsItIs) {
  ContourTable table;
  const auto count = Outline(table, {{.kind = kEmptyElement, .layer = kLayerCut}, kLine});
  const Lines lines = CrLfLines(GeoFileText(table, count));
  ASSERT_EQ(lines.size(), 14u);
  EXPECT_EQ(Lines(lines.begin(), lines.begin() + 7),
            (Lines{"TYPE=0", "P1X=0.000000", "P1Y=0.000000", "P2X=0.000000", "P2Y=0.000000", "ISCUT=1", "ENDEntity"}));
  EXPECT_EQ(lines[7], "TYPE=1");
}

TEST(GeoWriter, NoElementsNoRecords) {
  ContourTable table;
  EXPECT_EQ(GeoFileText(table, Outline(table, {})), "");
}

}  // namespace
}  // namespace shapegen
