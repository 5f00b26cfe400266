#pragma once
// The drawings of the part kinds, called by tool_drawing::BuildPartContour. Each draws into the
// table from the end of the outline so far and returns the part's advance a (0 when it ends before
// it sets one), which the caller adds to RunningPosition.
#include "shapegen/geometry/contour_table.h"
#include "shapegen/geometry/part_record.h"
#include "shapegen/geometry/tool_drawing.h"

namespace shapegen {

struct part_context {
  ContourTable& table;
  PartRecord& part;
  const unit_flags& units;
  float RunningPosition;
  float CarriedRadius;
  float X0;  // the tool's X offset: x1 - X1min when X1min > 0
  float Z0;  // the tool's Z offset: Z1 - Z1min when Z1min > 0
  const error_shower& show_error;
};

float draw_cutting_kinds_1_to_4(const part_context& c);
float draw_cutting_kinds_5_and_6(const part_context& c);
float draw_pointed_kind_7(const part_context& c);
float draw_section_kind_8(const part_context& c);
float draw_holder_kind_9(const part_context& c);
float draw_plain_section_kind_12(const part_context& c);

// Pieces that several kinds share.
// T: ADJZVAL when it is above 0, else zinfluence.
float axial_length(const PartRecord& p);
// D: ADJdmval when it is above 0, else DMC.
float cutting_diameter(const PartRecord& p);
// a: Z0 - T, the advance of kinds 1 to 9.
float advance(const part_context& c);
// R: the part's CRADIUS, or the radius carried from a kind 13 part when CRADIUS is 0 and the
// kind takes one.
float corner_radius(const part_context& c, bool takes_carried_radius);
// A part with DMCHANGE moves the outline drawn so far away from the axis by half its diameter,
// before anything of the part is drawn.
void apply_diameter_change(const part_context& c, float D);
// Li: RunningPosition when it is above 0, else zinfluence.
float interface_position(const part_context& c);
// The interface at Li with no fillet and, when it is grooved, the line that closes it at X = -Li.
void draw_interface_and_closing_line(const part_context& c);

}  // namespace shapegen
