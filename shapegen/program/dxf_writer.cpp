/*
 * Writes a contour table as DXF text. dxf_file_text writes a fixed header with line types and
 * thirteen layers, then one LINE or ARC entity for each element 1 to count - 1, then the trailer
 * with a fixed OBJECTS section. Each group code and each value is its own CRLF-ended line. Every
 * entity ends with a bare "0" that serves as the code of whatever follows, which is why the header
 * ends with "0" and the trailer begins with the value "ENDSEC".
 */
#include "shapegen/program/dxf_writer.h"

#include <optional>

#include "shapegen/program/shape_numbers.h"

namespace shapegen {
namespace {

struct group_pair {
  std::string_view code;
  std::string_view value;
};

// From the file's start to the line-type entries.
// clang-format off
constexpr group_pair header[] = {
    {"  0", "SECTION"}, {"  2", "HEADER"},
    {"  9", "$ACADVER"}, {"  1", "AC1009"},
    {"  9", "$EXTMIN"}, {" 10", "-500"}, {" 20", "-500"},
    {"  9", "$EXTMAX"}, {" 10", "500"}, {" 20", "500"},
    {"  9", "$MEASUREMENT"}, {" 70", "1"},
    {"  0", "ENDSEC"},
    {"  0", "SECTION"}, {"  2", "TABLES"},
    {"  0", "TABLE"}, {"  2", "LTYPE"}, {" 70", "3"},
    {"  0", "LTYPE"}, {"  2", "CONTINUOUS"}, {"  3", ""}, {" 70", "     0"}, {" 40", "0.000"},
    {" 72", "    65"}, {" 73", "     0"},
    {"  0", "LTYPE"}, {"  2", "DASHDOT"}, {"  3", ""}, {" 70", "     0"}, {" 40", "2.540"},
    {" 72", "    65"}, {" 73", "     4"}, {" 49", "1.270"}, {" 49", "-0.635"}, {" 49", "0.000"}, {" 49", "-0.635"},
    {"  0", "LTYPE"}, {"  2", "DASHED"}, {"  3", ""}, {" 70", "     0"}, {" 40", "1.905"},
    {" 72", "    65"}, {" 73", "     2"}, {" 49", "1.270"}, {" 49", "-0.635"},
    {"  0", "ENDTAB"},
    {"  0", "TABLE"}, {"  2", "LAYER"}, {" 70", "13"},
};
// clang-format on

struct layer_row {
  // The count of rows must stay equal to the "13" given in the LAYER table's group 70 above.
  std::string_view name;
  std::string_view line_type;
  // The colour is kept as ready-padded text; in DXF a negative layer colour marks the layer off.
  std::string_view colour;
};

// clang-format off
constexpr layer_row layers[] = {
    {"4", "DASHDOT", "     2"},
    {"SK4", "DASHDOT", "    -2"},
    {"CUT", "CONTINUOUS", "     7"},
    {"1L", "CONTINUOUS", "    -7"},
    {"SHANK", "CONTINUOUS", "    -8"},
    {"NOCUT", "CONTINUOUS", "     9"},
    {"3L", "DASHED", "    -9"},
    {"SK3", "CONTINUOUS", "    -9"},
    {"2", "CONTINUOUS", "    -5"},
    {"2L", "CONTINUOUS", "    -5"},
    {"SK2", "CONTINUOUS", "    -5"},
    {"6", "CONTINUOUS", "     7"},
    {"SK6", "CONTINUOUS", "    -7"},
};
// clang-format on

// clang-format off
constexpr group_pair end_of_tables[] = {
    {"  0", "ENDTAB"}, {"  0", "ENDSEC"},
    {"  0", "SECTION"}, {"  2", "ENTITIES"},
};
// clang-format on

// After the trailer's "ENDSEC" (the value of the last entity's closing "0").
// clang-format off
constexpr group_pair objects[] = {
    {"  0", "SECTION"}, {"  2", "OBJECTS"},
    {"  0", "DICTIONARY"}, {"  5", "c"}, {"100", "AcDbDictionary"},
    {"  3", "ACAD_GROUP"}, {"350", "d"}, {"  3", "A-CAD_MLINESTYLE"}, {"350", "1B"},
    {"  0", "DICTIONARY"}, {"  5", "d"}, {"102", "{ACAD_REACTORS"}, {"330", "c"}, {"102", "}"},
    {"100", "AcDbDictionary"},
    {"  0", "DICTIONARY"}, {"  5", "1B"}, {"102", "{ACAD_REACTORS"}, {"330", "c"}, {"102", "}"},
    {"100", "AcDbDictionary"}, {"  3", "STANDARD"}, {"350", "1c"},
    {"  0", "MLINESTYLE"}, {"  5", "1c"}, {"102", "{ACAD_REACTORS"}, {"330", "1B"}, {"102", "}"},
    {"100", "AcDbMlineStyle"}, {"  2", "STANDARD"}, {" 70", "     0"}, {"  3", " "}, {" 62", "   256"},
    {" 51", "90.00000000"}, {" 52", "90.00000000"}, {" 71", "     2"},
    {" 49", "0.50000000"}, {" 62", "   256"}, {"  6", "BYLAYER"},
    {" 49", "-0.50000000"}, {" 62", "   256"}, {"  6", "BYLAYER"},
    {"  0", "ENDSEC"}, {"  0", "EOF"},
};
// clang-format on

constexpr std::string_view zero = "0.00000000";

struct entity_layer {
  std::string_view name;
  std::int16_t colour;
};

// Only the three outline layers map to a DXF layer and entity colour; any other code gives
// nothing.
std::optional<entity_layer> layer_of(std::int16_t code) {
  switch (code) {
    case layer_cut: return entity_layer{"CUT", 2};
    case layer_shank: return entity_layer{"SHANK", 170};
    case layer_no_cut: return entity_layer{"NOCUT", 7};
    default: return std::nullopt;
  }
}

}  // namespace

// Non-negative colours get a leading blank, and every colour a trailing one: 7 gives " 7 " and -2
// gives "-2 ".
std::string colour_text(std::int16_t colour) {
  std::string text = colour < 0 ? "" : " ";
  text += std::to_string(colour);
  text += ' ';
  return text;
}

void dxf_writer::line(std::string_view value) {
  text_ += value;
  text_ += "\r\n";
}

void dxf_writer::pair(std::string_view code, std::string_view value) {
  line(code);
  line(value);
}

// The type is written without a code because the previous entity's or the header's closing "0"
// already stands before it.
void dxf_writer::entity_start(std::string_view type, std::string_view handle, std::string_view subclass,
                              std::int16_t colour, std::string_view layer) {
  line(type);
  pair("5", handle);
  pair("100", "AcDbEntity");
  pair("8", layer);
  pair("100", subclass);
  pair("62", colour_text(colour));
  pair("6", "CONTINUOUS");
}

// Each layer row becomes five pairs, all with flags 0.
void dxf_writer::WriteDxfHeader() {
  for (const auto& [code, value] : header) pair(code, value);
  for (const auto& layer : layers) {
    pair("  0", "LAYER");
    pair("  2", layer.name);
    pair("  6", layer.line_type);
    pair(" 62", layer.colour);
    pair(" 70", "     0");
  }
  for (const auto& [code, value] : end_of_tables) pair(code, value);
  // The trailing "0" is the code for the first entity's type, or for the trailer's "ENDSEC".
  line("0");
}

void dxf_writer::WriteDxfLine(float x1, float y1, float x2, float y2, std::int16_t colour, std::string_view layer) {
  entity_start("LINE", "21 A", "AcDbLine", colour, layer);
  pair("10", FormatDxfNumber(x1));
  pair("20", FormatDxfNumber(y1));
  pair("30", zero);
  pair("11", FormatDxfNumber(x2));
  pair("21", FormatDxfNumber(y2));
  pair("31", zero);
  line("0");
}

void dxf_writer::WriteDxfArc(float centre_x, float centre_y, float radius, float start_angle, float end_angle,
                             std::int16_t colour, std::string_view layer) {
  entity_start("ARC", "21 B", "AcDbCircle", colour, layer);
  pair("10", FormatDxfNumber(centre_x));
  pair("20", FormatDxfNumber(centre_y));
  pair("30", zero);
  pair("40", FormatDxfNumber(radius));
  // The extrusion direction is (0, 0, 1), so the arc lies in the XY plane.
  pair("210", zero);
  pair("220", zero);
  pair("230", "1.00000000");
  pair("100", "AcDbArc");
  // The table holds angles in radians; DXF wants degrees.
  pair("50", FormatDxfNumber(RadToDeg(start_angle)));
  pair("51", FormatDxfNumber(RadToDeg(end_angle)));
  line("0");
}

void dxf_writer::WriteDxfTrailer() {
  line("ENDSEC");
  for (const auto& [code, value] : objects) pair(code, value);
}

std::string dxf_file_text(const ContourTable& table, std::int16_t count, std::int16_t& step) {
  // step is set before each stage, so its value shows the last stage reached.
  step = 43;
  dxf_writer dxf;
  dxf.WriteDxfHeader();
  step = 44;
  step = 45;
  // Until an element with a known layer comes, entities go out with an empty layer name and colour
  // 0.
  entity_layer layer{"", 0};
  for (int i = 1; i < count; ++i) {
    const ContourElement& e = table.element(i);
    // An element with an unknown layer code takes the layer of the element before it.
    if (const auto chosen = layer_of(e.layer)) layer = *chosen;
    step = 46;
    // Elements that are neither lines nor arcs are skipped but still take part in the layer
    // carry-over.
    if (e.kind == line_element) dxf.WriteDxfLine(e.x1, e.y1, e.x2, e.y2, layer.colour, layer.name);
    else if (e.kind == arc_element) dxf.WriteDxfArc(e.MIDX, e.MIDY, e.RAD, e.SA, e.EA, layer.colour, layer.name);
    step = 47;
  }
  // The trailer follows the last entity's "0", so it must come after the loop.
  step = 48;
  dxf.WriteDxfTrailer();
  return dxf.text();
}

}  // namespace shapegen
