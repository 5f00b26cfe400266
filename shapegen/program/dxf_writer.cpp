#include "shapegen/program/dxf_writer.h"

#include <optional>

#include "shapegen/program/shape_numbers.h"

namespace shapegen {
namespace {

struct GroupPair {
  std::string_view code;
  std::string_view value;
};

// From the file's start to the line-type entries.
constexpr GroupPair kHeader[] = {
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

struct LayerRow {
  std::string_view name;
  std::string_view line_type;
  std::string_view colour;
};

constexpr LayerRow kLayers[] = {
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

constexpr GroupPair kEndOfTables[] = {
    {"  0", "ENDTAB"}, {"  0", "ENDSEC"},
    {"  0", "SECTION"}, {"  2", "ENTITIES"},
};

// After the trailer's "ENDSEC" (the value of the last entity's closing "0").
constexpr GroupPair kObjects[] = {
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

constexpr std::string_view kZero = "0.00000000";

struct EntityLayer {
  std::string_view name;
  std::int16_t colour;
};

std::optional<EntityLayer> LayerOf(std::int16_t code) {
  switch (code) {
    case kLayerCut: return EntityLayer{"CUT", 2};
    case kLayerShank: return EntityLayer{"SHANK", 170};
    case kLayerNoCut: return EntityLayer{"NOCUT", 7};
    default: return std::nullopt;
  }
}

}  // namespace

std::string ColourText(std::int16_t colour) {
  std::string text = colour < 0 ? "" : " ";
  text += std::to_string(colour);
  text += ' ';
  return text;
}

void DxfWriter::Line(std::string_view value) {
  text_ += value;
  text_ += "\r\n";
}

void DxfWriter::Pair(std::string_view code, std::string_view value) {
  Line(code);
  Line(value);
}

void DxfWriter::EntityStart(std::string_view type, std::string_view handle, std::string_view subclass,
                            std::int16_t colour, std::string_view layer) {
  Line(type);
  Pair("5", handle);
  Pair("100", "AcDbEntity");
  Pair("8", layer);
  Pair("100", subclass);
  Pair("62", ColourText(colour));
  Pair("6", "CONTINUOUS");
}

void DxfWriter::WriteDxfHeader() {
  for (const auto& [code, value] : kHeader) Pair(code, value);
  for (const auto& layer : kLayers) {
    Pair("  0", "LAYER");
    Pair("  2", layer.name);
    Pair("  6", layer.line_type);
    Pair(" 62", layer.colour);
    Pair(" 70", "     0");
  }
  for (const auto& [code, value] : kEndOfTables) Pair(code, value);
  Line("0");
}

void DxfWriter::WriteDxfLine(float x1, float y1, float x2, float y2, std::int16_t colour, std::string_view layer) {
  EntityStart("LINE", "21 A", "AcDbLine", colour, layer);
  Pair("10", FormatDxfNumber(x1));
  Pair("20", FormatDxfNumber(y1));
  Pair("30", kZero);
  Pair("11", FormatDxfNumber(x2));
  Pair("21", FormatDxfNumber(y2));
  Pair("31", kZero);
  Line("0");
}

void DxfWriter::WriteDxfArc(float centre_x, float centre_y, float radius, float start_angle, float end_angle,
                            std::int16_t colour, std::string_view layer) {
  EntityStart("ARC", "21 B", "AcDbCircle", colour, layer);
  Pair("10", FormatDxfNumber(centre_x));
  Pair("20", FormatDxfNumber(centre_y));
  Pair("30", kZero);
  Pair("40", FormatDxfNumber(radius));
  Pair("210", kZero);
  Pair("220", kZero);
  Pair("230", "1.00000000");
  Pair("100", "AcDbArc");
  Pair("50", FormatDxfNumber(RadToDeg(start_angle)));
  Pair("51", FormatDxfNumber(RadToDeg(end_angle)));
  Line("0");
}

void DxfWriter::WriteDxfTrailer() {
  Line("ENDSEC");
  for (const auto& [code, value] : kObjects) Pair(code, value);
}

std::string DxfFileText(const ContourTable& table, std::int16_t count, std::int16_t& step) {
  step = 43;
  DxfWriter dxf;
  dxf.WriteDxfHeader();
  step = 44;
  step = 45;
  EntityLayer layer{"", 0};
  for (int i = 1; i < count; ++i) {
    const ContourElement& e = table.Element(i);
    if (const auto chosen = LayerOf(e.layer)) layer = *chosen;
    step = 46;
    if (e.kind == kLineElement) dxf.WriteDxfLine(e.x1, e.y1, e.x2, e.y2, layer.colour, layer.name);
    else if (e.kind == kArcElement) dxf.WriteDxfArc(e.MIDX, e.MIDY, e.RAD, e.SA, e.EA, layer.colour, layer.name);
    step = 47;
  }
  step = 48;
  dxf.WriteDxfTrailer();
  return dxf.Text();
}

}  // namespace shapegen
