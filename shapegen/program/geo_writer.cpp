#include "shapegen/program/geo_writer.h"

#include <string_view>

#include "shapegen/program/shape_numbers.h"

namespace shapegen {
namespace {

void Entry(std::string& out, std::string_view name, std::string_view value) {
  out += name;
  out += value;
  out += "\r\n";
}

void Entry(std::string& out, std::string_view name, float value) { Entry(out, name, FormatGeoNumber(value)); }

}  // namespace

void WriteGeoRecord(std::string& out, const ContourElement& e) {
  Entry(out, "TYPE=", std::to_string(e.kind));
  Entry(out, "P1X=", e.x1);
  Entry(out, "P1Y=", e.y1);
  Entry(out, "P2X=", e.x2);
  Entry(out, "P2Y=", e.y2);
  Entry(out, "ISCUT=", std::to_string(e.layer));
  if (e.kind > kLineElement) {
    Entry(out, "PMIDX=", e.PMIDX);
    Entry(out, "PMIDY=", e.PMIDY);
    Entry(out, "MIDX=", e.MIDX);
    Entry(out, "MIDY=", e.MIDY);
    Entry(out, "SA=", e.SA);
    Entry(out, "EA=", e.EA);
    Entry(out, "RAD=", e.RAD);
  }
  out += "ENDEntity\r\n";
}

std::string GeoFileText(const ContourTable& table, std::int16_t count) {
  std::string out;
  int first = 1;
  if (count > 1) {
    const ContourElement& start = table.Element(1);
    if (start.kind == kEmptyElement && (start.x1 != 0.0f || start.y1 != 0.0f)) {
      WriteGeoRecord(out, ContourElement{.kind = kEmptyElement, .layer = start.layer});
      WriteGeoRecord(out, ContourElement{.kind = kLineElement, .x2 = start.x1, .y2 = start.y1, .layer = start.layer});
      first = 2;
    }
  }
  for (int i = first; i < count; ++i) WriteGeoRecord(out, table.Element(i));
  return out;
}

}  // namespace shapegen
