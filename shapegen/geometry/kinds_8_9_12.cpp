// Non-cutting parts that start where the tool so far ends (RunningPosition): a section with
// interface (kind 8), the tool holder (kind 9) and a plain section (kind 12). Everything but the
// first face is on NOCUT.
#include <cmath>

#include "shapegen/geometry/element_pen.h"
#include "shapegen/geometry/interface_contour.h"
#include "shapegen/geometry/part_kinds.h"
#include "shapegen/geometry/single_precision.h"

namespace shapegen {
namespace {

// A face that steps down towards the axis continues the layer of what lies before it; a face that
// steps out is NOCUT.
std::int16_t face_layer(std::int16_t layer_before, float y1, float y2) {
  if (layer_before == layer_shank && y1 > y2) return layer_shank;
  if (layer_before == layer_cut && y1 > y2) return layer_cut;
  return layer_no_cut;
}

// The face at X = RunningPosition from the outline's radius to D / 2.
void draw_face(const part_context& c, float D, bool layer_by_rule) {
  element_pen pen(c.table);
  const ContourElement& before = pen.previous();
  const point start{c.RunningPosition, before.y2};
  const float y2 = to_single(D / 2.0);
  pen.line_from(start, start.X, y2, layer_by_rule ? face_layer(before.layer, start.Y, y2) : layer_no_cut);
}

}  // namespace

float draw_section_kind_8(const part_context& c) {
  const PartRecord& p = c.part;
  if (p.clutch) return 0.0f;
  element_pen pen(c.table);
  const float RP = c.RunningPosition;
  const float T = axial_length(p);
  float D = cutting_diameter(p);
  const float a = advance(c);
  // The section's length adds the Z offset where the advance subtracts it; existing shapes were
  // drawn so.
  const float Lz = to_single(static_cast<double>(T) + c.Z0);
  const float Zc = p.ZCONFLICT == 0.0f ? Lz : p.ZCONFLICT;
  float Dk = p.NECKDIA;
  float Dc = p.DMCONFLICT == 0.0f ? Dk : p.DMCONFLICT;
  apply_diameter_change(c, D);
  D = p.DMC;
  if (p.NECKDIA == 0.0f) Dk = D;

  draw_face(c, D, true);
  if (Dk > 0.0f && Zc > 0.0f) pen.line(static_cast<double>(RP) - Zc, Dk / 2.0, layer_no_cut);
  if (Dc > 0.0f && Zc > 0.0f) pen.line(static_cast<double>(RP) - Zc, Dc / 2.0, layer_no_cut);
  if (Lz > 0.0f) {
    if (Dc == 0.0f) Dc = Dk;
    pen.line(static_cast<double>(RP) - Lz, Dc / 2.0, layer_no_cut);
  }
  draw_interface_and_closing_line(c);
  return a;
}

float draw_holder_kind_9(const part_context& c) {
  const PartRecord& p = c.part;
  const float D = p.DMC;
  if (D == 0.0f) {
    c.show_error(L"No diameter A1 (DMC) defined for tool holder");
    return 0.0f;
  }
  element_pen pen(c.table);
  const float RP = c.RunningPosition;
  apply_diameter_change(c, D);
  const float Dk = p.NECKDIA == 0.0f ? D : p.NECKDIA;
  const float Dc = p.DMCONFLICT == 0.0f ? Dk : p.DMCONFLICT;
  const float H = p.ADJZVAL == 0.0f ? p.zinfluence : p.ADJZVAL;  // a negative ADJZVAL counts here
  const float Zc = p.ZCONFLICT > H ? 0.0f : p.ZCONFLICT;
  const float a = advance(c);

  draw_face(c, D, true);
  if (p.Zmin > 0.02f) {
    pen.line(static_cast<double>(RP) - p.Zmin, D / 2.0, layer_no_cut);
    pen.line(static_cast<double>(RP) - p.Zmin, Dk / 2.0, layer_no_cut);
  }
  pen.line(static_cast<double>(RP) - p.ZMAX, Dk / 2.0, layer_no_cut);
  if (Zc > 0.0f) pen.line(static_cast<double>(RP) - Zc, Dc / 2.0, layer_no_cut);
  BuildInterfaceContour(c.table, p.MatchM1, to_single(static_cast<double>(H) - RP), p.CRADIUS, c.units.tool_is_inch);
  pen.line(static_cast<double>(RP) - H, pen.current_start().Y, layer_no_cut);
  return a;
}

float draw_plain_section_kind_12(const part_context& c) {
  const PartRecord& p = c.part;
  element_pen pen(c.table);
  const float RP = c.RunningPosition;
  const float D = cutting_diameter(p);
  const float a = to_single(-static_cast<double>(axial_length(p)));
  apply_diameter_change(c, D);

  draw_face(c, D, false);
  if (p.DMCONFLICT > 0.0f && p.ZCONFLICT > 0.0f) {
    pen.line(static_cast<double>(RP) - p.ZCONFLICT, pen.current_start().Y, layer_no_cut);
    pen.line(pen.current_start().X, p.DMCONFLICT / 2.0, layer_no_cut);
  }
  if (std::fabs(a) > 0.0f) pen.line(static_cast<double>(RP) + a, pen.current_start().Y, layer_no_cut);
  return a;
}

}  // namespace shapegen
