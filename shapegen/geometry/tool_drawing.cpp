/*
 * Draws each part of a tool by its kind and keeps the state that lives between parts: the contour
 * table, RunningPosition and CarriedRadius. BuildPartContour resets that state for a tool's first
 * part and gathers it with the part's X0 and Z0 offsets into a part_context for the kind's drawing
 * function. Afterwards it moves RunningPosition by the advance that the function returns. The free
 * functions give the kind functions their shared values: effective length and diameter, advance,
 * corner radius, and the interface with its closing line.
 */
#include "shapegen/geometry/tool_drawing.h"

#include "shapegen/geometry/element_pen.h"
#include "shapegen/geometry/interface_contour.h"
#include "shapegen/geometry/part_kinds.h"
#include "shapegen/geometry/single_precision.h"

namespace shapegen {
namespace {

// Without a positive minimum the offset is 0 whatever the value. With Z1 5 and Z1min 2 it is 3.
float offset(float value, float minimum) {
  return minimum > 0.0f ? to_single(static_cast<double>(value) - minimum) : 0.0f;
}

// Only these kinds move RunningPosition; kind 13 and the kinds that draw nothing leave it where it
// is.
bool advances(std::int16_t kind) { return (kind >= 1 && kind <= 9) || kind == 12; }

}  // namespace

float axial_length(const PartRecord& p) { return p.ADJZVAL > 0.0f ? p.ADJZVAL : p.zinfluence; }

float cutting_diameter(const PartRecord& p) { return p.ADJdmval > 0.0f ? p.ADJdmval : p.DMC; }

// A negative advance moves the next part along -X: Z0 3 and zinfluence 30 give -27.
float advance(const part_context& c) { return to_single(static_cast<double>(c.Z0) - axial_length(c.part)); }

// The part's own non-zero radius always wins. The carried radius fills in only for a zero CRADIUS
// and only when the caller asks for it.
float corner_radius(const part_context& c, bool takes_carried_radius) {
  return c.part.CRADIUS == 0.0f && takes_carried_radius ? c.CarriedRadius : c.part.CRADIUS;
}

void apply_diameter_change(const part_context& c, float D) {
  if (c.part.DMCHANGE) c.table.ShiftContour(to_single(D / 2.0));
}

float interface_position(const part_context& c) {
  return c.RunningPosition > 0.0f ? c.RunningPosition : c.part.zinfluence;
}

void draw_interface_and_closing_line(const part_context& c) {
  const float Li = interface_position(c);
  // If no interface contour is built, no closing line is drawn either.
  if (!BuildInterfaceContour(c.table, c.part.MatchM1, Li, 0.0, c.units.tool_is_inch)) return;
  element_pen pen(c.table);
  // The closing line keeps the current point's Y and runs to X = -Li.
  pen.line(-static_cast<double>(Li), pen.current_start().Y, layer_no_cut);
}

std::int16_t tool_drawing::BuildPartContour(PartRecord& part, bool first_part, const unit_flags& units) {
  if (first_part) {
    // A first part empties the table and clears the carried radius and position, so a tool's
    // outline does not depend on the tools drawn before it.
    table.restart();
    CarriedRadius = 0.0f;
    table.NextElement();
    RunningPosition = 0.0f;
  }
  const part_context context{.table = table,
                             .part = part,
                             .units = units,
                             .RunningPosition = RunningPosition,
                             .CarriedRadius = CarriedRadius,
                             .X0 = offset(part.x1, part.X1min),
                             .Z0 = offset(part.Z1, part.Z1min),
                             .show_error = show_error_};
  float a = 0.0f;
  switch (part.Masknr) {
    case 1:
    case 2:
    case 3:
    case 4: a = draw_cutting_kinds_1_to_4(context); break;
    case 5:
    case 6: a = draw_cutting_kinds_5_and_6(context); break;
    case 7: a = draw_pointed_kind_7(context); break;
    case 8: a = draw_section_kind_8(context); break;
    case 9: a = draw_holder_kind_9(context); break;
    case 12: a = draw_plain_section_kind_12(context); break;
    // Kind 13 only stores its radius for later parts. The advance stays 0, and advances() excludes
    // it anyway.
    case 13: CarriedRadius = part.CRADIUS; break;
    default: break;  // 10, 11 and unknown kinds have no outline
  }
  // The sum is taken in double and rounded once to float.
  if (advances(part.Masknr)) RunningPosition = to_single(static_cast<double>(RunningPosition) + a);
  return table.ElementIndex();
}

}  // namespace shapegen
