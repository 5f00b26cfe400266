/*
 * Builds the whole DXF text in one string. dxf_writer appends each group code and its value as two
 * CR LF-ended lines, and the write_ functions call it in file order: header and tables, the
 * ENTITIES section opened by generated_shape_dxf, one LINE or ARC per index, then the trailer. The
 * layers and colours arrays are indexed together, so one layer index picks both an entity's layer
 * name and its colour.
 */
#include "bench/dxf/generated_shape_dxf.h"

#include <cstdio>

namespace bench {
namespace {

class dxf_writer {
 public:
  void pair(const char* code, const std::string& value) {
    text_ += code;
    text_ += "\r\n";
    text_ += value;
    text_ += "\r\n";
  }
  // Numbers as the shape generator writes them: six decimals, "." as the decimal point.
  static std::string number(double value) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.6f", value);
    return buffer;
  }
  // Moves the text out, so it is meant to be called once, after the trailer.
  std::string take() { return std::move(text_); }

 private:
  std::string text_;
};

// Index 0 to 2 here matches the same index in colours; the LAYER table lists all three.
const char* const layers[] = {"CUT", "SHANK", "NOCUT"};
const char* const colours[] = {" 2 ", " 170 ", " 7 "};

void write_header_and_tables(dxf_writer& out) {
  out.pair("  0", "SECTION");
  out.pair("  2", "HEADER");
  out.pair("  9", "$ACADVER");
  out.pair("  1", "AC1009");
  out.pair("  0", "ENDSEC");
  out.pair("  0", "SECTION");
  out.pair("  2", "TABLES");
  out.pair("  0", "TABLE");
  out.pair("  2", "LTYPE");
  out.pair(" 70", "1");
  out.pair("  0", "LTYPE");
  out.pair("  2", "CONTINUOUS");
  out.pair(" 70", "     0");
  out.pair("  0", "ENDTAB");
  out.pair("  0", "TABLE");
  out.pair("  2", "LAYER");
  out.pair(" 70", "3");
  for (const char* layer : layers) {
    out.pair("  0", "LAYER");
    out.pair("  2", layer);
    out.pair("  6", "CONTINUOUS");
    out.pair(" 62", "     7");
    out.pair(" 70", "     0");
  }
  out.pair("  0", "ENDTAB");
  out.pair("  0", "ENDSEC");
}

// The groups every entity begins with: type, handle, subclass markers, layer, colour, linetype.
void write_entity_start(dxf_writer& out, const char* type, const char* handle, const char* subclass, int layer) {
  out.pair("0", type);
  out.pair("5", handle);
  out.pair("100", "AcDbEntity");
  out.pair("8", layers[layer]);
  out.pair("100", subclass);
  out.pair("62", colours[layer]);
  out.pair("6", "CONTINUOUS");
}

void write_line(dxf_writer& out, int layer, double x1, double y1, double x2, double y2) {
  write_entity_start(out, "LINE", "21 A", "AcDbLine", layer);
  out.pair("10", dxf_writer::number(x1));
  out.pair("20", dxf_writer::number(y1));
  out.pair("30", "0.00000000");
  out.pair("11", dxf_writer::number(x2));
  out.pair("21", dxf_writer::number(y2));
  out.pair("31", "0.00000000");
}

void write_arc(dxf_writer& out, int layer, double cx, double cy, double radius, double start, double end) {
  write_entity_start(out, "ARC", "21 B", "AcDbCircle", layer);
  out.pair("10", dxf_writer::number(cx));
  out.pair("20", dxf_writer::number(cy));
  out.pair("30", "0.00000000");
  out.pair("40", dxf_writer::number(radius));
  out.pair("210", "0.00000000");
  out.pair("220", "0.00000000");
  out.pair("230", "1.00000000");
  out.pair("100", "AcDbArc");
  out.pair("50", dxf_writer::number(start));
  out.pair("51", dxf_writer::number(end));
}

// This unpadded ENDSEC closes the ENTITIES section that generated_shape_dxf opened.
void write_trailer(dxf_writer& out) {
  out.pair("0", "ENDSEC");
  out.pair("  0", "SECTION");
  out.pair("  2", "OBJECTS");
  out.pair("  0", "DICTIONARY");
  out.pair("  5", "c");
  out.pair("  0", "ENDSEC");
  out.pair("  0", "EOF");
}

}  // namespace

std::string generated_shape_dxf(int entity_count) {
  dxf_writer out;
  write_header_and_tables(out);
  out.pair("  0", "SECTION");
  out.pair("  2", "ENTITIES");
  for (int i = 0; i < entity_count; ++i) {
    const double x = -0.25 * i;
    // The layer changes every seven entities and cycles: indices 0 to 6 are CUT, 7 to 13 SHANK, 14
    // to 20 NOCUT, 21 CUT again.
    const int layer = (i / 7) % 3;
    // Even indices are lines and odd ones arcs. For i = 2 the line runs from (-0.5, 7.125) to
    // (-0.75, 8.125). For i = 3 the arc has centre (-0.75, 3.5), radius 4.75 and angles 90 to 183.
    if (i % 2 == 0) write_line(out, layer, x, 5.125 + i % 11, x - 0.25, 5.125 + (i + 1) % 11);
    else write_arc(out, layer, x, 3.5, 1.75 + i % 5, 90.0, 180.0 + i % 90);
  }
  write_trailer(out);
  return out.take();
}

}  // namespace bench
