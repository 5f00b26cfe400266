#pragma once
// The DXF form of a tool's outline: a fixed header with the drawing version AC1009, fixed line-type
// and layer tables, one LINE or ARC entity per outline element and a fixed OBJECTS section. Every
// line ends in CR LF. Group codes are right-aligned in three characters in the fixed sections and
// written without padding in the ENTITIES section.
//
// Call WriteDxfHeader once, WriteDxfLine or WriteDxfArc once per element, WriteDxfTrailer once;
// text() is then the whole file.
#include <cstdint>
#include <string>
#include <string_view>

#include "shapegen/geometry/contour_table.h"

namespace shapegen {

class dxf_writer {
 public:
  // HEADER and TABLES, the start of ENTITIES and the group-code line "0" of what comes next.
  void WriteDxfHeader();
  // One LINE entity, ended by the group-code line "0" of what comes next.
  void WriteDxfLine(float x1, float y1, float x2, float y2, std::int16_t colour, std::string_view layer);
  // One ARC entity; the angles in radians are written in degrees.
  void WriteDxfArc(float centre_x, float centre_y, float radius, float start_angle, float end_angle,
                   std::int16_t colour, std::string_view layer);
  // The end of ENTITIES, the OBJECTS section and EOF.
  void WriteDxfTrailer();

  const std::string& text() const noexcept { return text_; }

 private:
  void line(std::string_view value);
  void pair(std::string_view code, std::string_view value);
  // The entity's type (the value of the "0" before it) and the groups every entity begins with.
  void entity_start(std::string_view type, std::string_view handle, std::string_view subclass, std::int16_t colour,
                    std::string_view layer);

  std::string text_;
};

// An entity colour as the program prints an integer: a blank (the sign's place, "-" when
// negative), the digits and a blank (" 2 ", " 170 ").
std::string colour_text(std::int16_t colour);

// The whole DXF file of elements 1 to count - 1: lines and arcs on the layer of their code (1 CUT
// colour 2, 2 SHANK colour 170, 3 NOCUT colour 7; any other code keeps the layer of the element
// before, at first the empty name and colour 0); empty elements give no entity. `step` follows the
// writing (43 to 48).
std::string dxf_file_text(const ContourTable& table, std::int16_t count, std::int16_t& step);

}  // namespace shapegen
