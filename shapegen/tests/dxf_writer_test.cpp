// The DXF writer: the fixed sections, one entity per element, the layer of each element.
#include "shapegen/program/dxf_writer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numbers>

#include "shapegen/tests/shape_text_support.h"

namespace shapegen {
namespace {

using testing::cr_lf_lines;
using testing::outline;
using text_lines = std::vector<std::string>;

// The lines of the ENTITIES section between "ENTITIES" and the trailer's "ENDSEC".
text_lines entity_lines(const std::string& text) {
  const text_lines lines = cr_lf_lines(text);
  const auto start = std::find(lines.begin(), lines.end(), "ENTITIES");
  const auto end = std::find(start, lines.end(), "ENDSEC");
  EXPECT_NE(end, lines.end());
  return text_lines(start + 1, end);
}

TEST(DxfWriter, FixedSectionsAroundAnEmptyDrawing) {
  dxf_writer dxf;
  dxf.WriteDxfHeader();
  dxf.WriteDxfTrailer();
  const text_lines lines = cr_lf_lines(dxf.text());
  ASSERT_EQ(lines.size(), 326u);  // 237 lines of header and tables, "0", 88 lines of trailer
  EXPECT_EQ(text_lines(lines.begin(), lines.begin() + 12),
            (text_lines{"  0", "SECTION", "  2", "HEADER", "  9", "$ACADVER", "  1", "AC1009", "  9", "$EXTMIN", " 10",
                        "-500"}));
  // Padded codes and values of the tables: the DASHDOT line type and the layer SHANK.
  const auto dashdot = std::find(lines.begin(), lines.end(), "DASHDOT");
  EXPECT_EQ(text_lines(dashdot, dashdot + 19),
            (text_lines{"DASHDOT", "  3", "", " 70", "     0", " 40", "2.540", " 72", "    65", " 73", "     4", " 49",
                        "1.270", " 49", "-0.635", " 49", "0.000", " 49", "-0.635"}));
  const auto shank = std::find(lines.begin(), lines.end(), "SHANK");
  EXPECT_EQ(text_lines(shank - 3, shank + 7),
            (text_lines{"  0", "LAYER", "  2", "SHANK", "  6", "CONTINUOUS", " 62", "    -8", " 70", "     0"}));
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "LAYER"), 14);  // the table's name and 13 layers
  // No entity: the entities' group code "0" is directly followed by the trailer.
  const auto entities = std::find(lines.begin(), lines.end(), "ENTITIES");
  EXPECT_EQ(text_lines(entities, entities + 5), (text_lines{"ENTITIES", "0", "ENDSEC", "  0", "SECTION"}));
  EXPECT_EQ(text_lines(lines.end() - 6, lines.end()), (text_lines{"  6", "BYLAYER", "  0", "ENDSEC", "  0", "EOF"}));
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "$MEASUREMENT"), 1);
}

TEST(DxfWriter, LineEntityWithUnpaddedCodes) {
  ContourTable table;
  const auto count =
      outline(table, {{.kind = line_element, .x1 = -40, .y1 = 12, .x2 = -40, .y2 = 0, .layer = layer_no_cut}});
  std::int16_t step = 0;
  const std::string text = dxf_file_text(table, count, step);
  EXPECT_EQ(step, 48);
  EXPECT_EQ(
      entity_lines(text),
      (text_lines{"0",  "LINE",       "5",  "21 A",       "100", "AcDbEntity", "8",  "NOCUT",     "100", "AcDbLine",
                  "62", " 7 ",        "6",  "CONTINUOUS", "10",  "-40.000000", "20", "12.000000", "30",  "0.00000000",
                  "11", "-40.000000", "21", ".000000",    "31",  "0.00000000", "0"}));
}

TEST(DxfWriter, ArcEntityInDegrees) {
  ContourTable table;
  const auto count = outline(table, {{.kind = arc_element,
                                      .RAD = 0.5f,
                                      .SA = static_cast<float>(std::numbers::pi / 2),
                                      .EA = static_cast<float>(std::numbers::pi),
                                      .MIDX = -2.25f,
                                      .MIDY = 3.0f,
                                      .layer = layer_cut}});
  std::int16_t step = 0;
  EXPECT_EQ(
      entity_lines(dxf_file_text(table, count, step)),
      (text_lines{"0",  "ARC",       "5",   "21 B",       "100", "AcDbEntity", "8",   "CUT",        "100", "AcDbCircle",
                  "62", " 2 ",       "6",   "CONTINUOUS", "10",  "-2.250000",  "20",  "3.000000",   "30",  "0.00000000",
                  "40", ".500000",   "210", "0.00000000", "220", "0.00000000", "230", "1.00000000", "100", "AcDbArc",
                  "50", "90.000000", "51",  "180.000000", "0"}));
}

TEST(DxfWriter, LayerCodesAndEmptyElements) {
  ContourTable table;
  const auto count =
      outline(table, {
                         {.kind = line_element, .x1 = 0, .y1 = 0, .x2 = 0, .y2 = 1, .layer = 0},
                         {.kind = line_element, .x1 = 0, .y1 = 1, .x2 = -1, .y2 = 1, .layer = layer_shank},
                         {.kind = empty_element, .layer = layer_cut},
                         {.kind = line_element, .x1 = -1, .y1 = 1, .x2 = -2, .y2 = 1, .layer = 0},
                         {.kind = line_element, .x1 = -2, .y1 = 1, .x2 = -2, .y2 = 0, .layer = 7},
                     });
  std::int16_t step = 0;
  const text_lines lines = entity_lines(dxf_file_text(table, count, step));
  // Layer and colour of each LINE, in order: before any code the empty name and colour 0; a code
  // outside 1 to 3 keeps what the last valid code set, also one set by an empty element.
  std::vector<std::pair<std::string, std::string>> layers;
  for (std::size_t i = 0; i + 1 < lines.size(); ++i)
    if (lines[i] == "8") layers.emplace_back(lines[i + 1], lines[i + 5]);
  EXPECT_EQ(layers, (std::vector<std::pair<std::string, std::string>>{
                        {"", " 0 "}, {"SHANK", " 170 "}, {"CUT", " 2 "}, {"CUT", " 2 "}}));
}

TEST(DxfWriter, ColourInPrintForm) {
  EXPECT_EQ(colour_text(2), " 2 ");
  EXPECT_EQ(colour_text(170), " 170 ");
  EXPECT_EQ(colour_text(-5), "-5 ");
}

}  // namespace
}  // namespace shapegen
