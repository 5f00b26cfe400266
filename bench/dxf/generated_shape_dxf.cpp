#include "bench/dxf/generated_shape_dxf.h"

#include <cstdio>

namespace bench {
namespace {

class DxfWriter {
 public:
  void Pair(const char* code, const std::string& value) {
    text_ += code;
    text_ += "\r\n";
    text_ += value;
    text_ += "\r\n";
  }
  // Numbers as the shape generator writes them: six decimals, "." as the decimal point.
  static std::string Number(double value) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.6f", value);
    return buffer;
  }
  std::string Take() { return std::move(text_); }

 private:
  std::string text_;
};

const char* const kLayers[] = {"CUT", "SHANK", "NOCUT"};
const char* const kColours[] = {" 2 ", " 170 ", " 7 "};

void WriteHeaderAndTables(DxfWriter& out) {
  out.Pair("  0", "SECTION");
  out.Pair("  2", "HEADER");
  out.Pair("  9", "$ACADVER");
  out.Pair("  1", "AC1009");
  out.Pair("  0", "ENDSEC");
  out.Pair("  0", "SECTION");
  out.Pair("  2", "TABLES");
  out.Pair("  0", "TABLE");
  out.Pair("  2", "LTYPE");
  out.Pair(" 70", "1");
  out.Pair("  0", "LTYPE");
  out.Pair("  2", "CONTINUOUS");
  out.Pair(" 70", "     0");
  out.Pair("  0", "ENDTAB");
  out.Pair("  0", "TABLE");
  out.Pair("  2", "LAYER");
  out.Pair(" 70", "3");
  for (const char* layer : kLayers) {
    out.Pair("  0", "LAYER");
    out.Pair("  2", layer);
    out.Pair("  6", "CONTINUOUS");
    out.Pair(" 62", "     7");
    out.Pair(" 70", "     0");
  }
  out.Pair("  0", "ENDTAB");
  out.Pair("  0", "ENDSEC");
}

// The groups every entity begins with: type, handle, subclass markers, layer, colour, linetype.
void WriteEntityStart(DxfWriter& out, const char* type, const char* handle, const char* subclass, int layer) {
  out.Pair("0", type);
  out.Pair("5", handle);
  out.Pair("100", "AcDbEntity");
  out.Pair("8", kLayers[layer]);
  out.Pair("100", subclass);
  out.Pair("62", kColours[layer]);
  out.Pair("6", "CONTINUOUS");
}

void WriteLine(DxfWriter& out, int layer, double x1, double y1, double x2, double y2) {
  WriteEntityStart(out, "LINE", "21 A", "AcDbLine", layer);
  out.Pair("10", DxfWriter::Number(x1));
  out.Pair("20", DxfWriter::Number(y1));
  out.Pair("30", "0.00000000");
  out.Pair("11", DxfWriter::Number(x2));
  out.Pair("21", DxfWriter::Number(y2));
  out.Pair("31", "0.00000000");
}

void WriteArc(DxfWriter& out, int layer, double cx, double cy, double radius, double start, double end) {
  WriteEntityStart(out, "ARC", "21 B", "AcDbCircle", layer);
  out.Pair("10", DxfWriter::Number(cx));
  out.Pair("20", DxfWriter::Number(cy));
  out.Pair("30", "0.00000000");
  out.Pair("40", DxfWriter::Number(radius));
  out.Pair("210", "0.00000000");
  out.Pair("220", "0.00000000");
  out.Pair("230", "1.00000000");
  out.Pair("100", "AcDbArc");
  out.Pair("50", DxfWriter::Number(start));
  out.Pair("51", DxfWriter::Number(end));
}

void WriteTrailer(DxfWriter& out) {
  out.Pair("0", "ENDSEC");
  out.Pair("  0", "SECTION");
  out.Pair("  2", "OBJECTS");
  out.Pair("  0", "DICTIONARY");
  out.Pair("  5", "c");
  out.Pair("  0", "ENDSEC");
  out.Pair("  0", "EOF");
}

}  // namespace

std::string GeneratedShapeDxf(int entityCount) {
  DxfWriter out;
  WriteHeaderAndTables(out);
  out.Pair("  0", "SECTION");
  out.Pair("  2", "ENTITIES");
  for (int i = 0; i < entityCount; ++i) {
    const double x = -0.25 * i;
    const int layer = (i / 7) % 3;
    if (i % 2 == 0) WriteLine(out, layer, x, 5.125 + i % 11, x - 0.25, 5.125 + (i + 1) % 11);
    else WriteArc(out, layer, x, 3.5, 1.75 + i % 5, 90.0, 180.0 + i % 90);
  }
  WriteTrailer(out);
  return out.Take();
}

}  // namespace bench
