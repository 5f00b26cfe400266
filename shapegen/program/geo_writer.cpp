/*
 * Writes the contour table as .geo text: geo_file_text walks the elements and hands each one to
 * write_geo_record, which emits its NAME=value lines through the two entry helpers; the float
 * helper formats values through FormatGeoNumber.
 */
#include "shapegen/program/geo_writer.h"

#include <string_view>

#include "shapegen/program/shape_numbers.h"

namespace shapegen {
namespace {

void entry(std::string& out, std::string_view name, std::string_view value) {
  out += name;
  out += value;
  out += "\r\n";
}

void entry(std::string& out, std::string_view name, float value) { entry(out, name, FormatGeoNumber(value)); }

}  // namespace

void write_geo_record(std::string& out, const ContourElement& e) {
  entry(out, "TYPE=", std::to_string(e.kind));
  entry(out, "P1X=", e.x1);
  entry(out, "P1Y=", e.y1);
  entry(out, "P2X=", e.x2);
  entry(out, "P2Y=", e.y2);
  entry(out, "ISCUT=", std::to_string(e.layer));
  // Only kinds above line_element carry the arc fields, so an empty or line element's record stops
  // after ISCUT.
  if (e.kind > line_element) {
    entry(out, "PMIDX=", e.PMIDX);
    entry(out, "PMIDY=", e.PMIDY);
    entry(out, "MIDX=", e.MIDX);
    entry(out, "MIDY=", e.MIDY);
    entry(out, "SA=", e.SA);
    entry(out, "EA=", e.EA);
    entry(out, "RAD=", e.RAD);
  }
  out += "ENDEntity\r\n";
}

std::string geo_file_text(const ContourTable& table, std::int16_t count) {
  std::string out;
  int first = 1;
  if (count > 1) {
    const ContourElement& start = table.element(1);
    // Example: if element 1 is empty at (5, 3), the output is an empty record at the origin and
    // then a line from (0, 0) to (5, 3), and the loop starts at 2, so element 1 itself is not
    // written.
    if (start.kind == empty_element && (start.x1 != 0.0f || start.y1 != 0.0f)) {
      write_geo_record(out, ContourElement{.kind = empty_element, .layer = start.layer});
      write_geo_record(out, ContourElement{.kind = line_element, .x2 = start.x1, .y2 = start.y1, .layer = start.layer});
      first = 2;
    }
  }
  for (int i = first; i < count; ++i) write_geo_record(out, table.element(i));
  return out;
}

}  // namespace shapegen
