// Cutting parts of kinds 1 to 4, drawn from the tool tip: start point, a flat tip (face, corner arc,
// relief taper) or a cone tip (face, cone, back taper), then neck, usable length, collision step,
// shank and interface. Apart from the steps measured from the start of an element, X values are
// absolute: the drawing assumes the part is the first of the tool.
#include <cmath>

#include "shapegen/geometry/contour_math.h"
#include "shapegen/geometry/element_pen.h"
#include "shapegen/geometry/part_kinds.h"
#include "shapegen/geometry/single_precision.h"

namespace shapegen {
namespace {

struct quantities {
  float a = 0;   // advance (negative for a part of positive length)
  float L = 0;   // part length
  float R = 0;   // corner radius
  float D = 0;   // tip diameter
  float Dn = 0;  // nose diameter
  float C = 0;   // cutting length
  float U = 0;   // usable length
  float F = 0;   // free angle, degrees
  float Dc = 0;  // conflict diameter
  float Zc = 0;  // conflict length
  float M = 0;   // main angle, degrees
};

// Computes the working quantities in their order; a diameter change shifts the outline drawn so
// far on the way, before anything of this part is drawn.
quantities compute_and_shift(const part_context& c) {
  const PartRecord& p = c.part;
  quantities q;
  q.a = advance(c);
  q.L = -q.a;
  q.R = corner_radius(c, p.Masknr == 1 || p.Masknr == 3);
  q.D = to_single(static_cast<double>(cutting_diameter(p)) - c.X0);
  apply_diameter_change(c, q.D);
  q.Dn = to_single(static_cast<double>(p.DMNOSE) - c.X0);
  q.C = q.L < p.Clength ? q.L : p.Clength;
  q.U = p.uselength > q.L ? q.L : p.uselength;
  q.F = p.CFREEARC > 180.0f ? to_single(180.0 - p.CFREEARC) : p.CFREEARC;
  q.Dc = p.DMCONFLICT == 0.0f ? q.D : p.DMCONFLICT;
  q.Zc = q.L < p.ZCONFLICT ? q.L : p.ZCONFLICT;
  q.M = p.CMAINARC == 0.0f ? 90.0f : p.CMAINARC;

  // A point angle without free and main angle describes a drill point: the tip becomes a cone
  // from the axis out to the diameter.
  if (p.CArC > 0.0f && p.CArC != 180.0f && p.CFREEARC == 0.0f && p.CMAINARC == 0.0f) {
    q.Dn = q.D;
    q.D = 0.0f;
    q.M = to_single(90.0 - p.CArC / 2.0);
    q.F = 0.0f;
  }
  // A main angle that is no whole multiple of 90 degrees is drawn as a free angle.
  const float turns = to_single(p.CMAINARC / 90.0);
  if (turns != to_single(std::floor(turns)) && p.CFREEARC == 0.0f && q.Dn != 0.0f) {
    q.F = to_single(90.0 - q.M);
    q.M = 0.0f;
  }
  return q;
}

// The corner arc from the end of the face: centre (x1 - R, y1), from angle 0 to 90 - F degrees.
// Its point on the arc is the middle of that sweep, counted counter-clockwise as the DXF form
// draws it, so the .geo form's three points give the same arc.
void draw_corner_arc(element_pen& pen, float R, float F) {
  const point s = pen.current_start();
  const float SA = 0.0f;
  double sweep = std::fmod(90.0 - F, 360.0);
  if (sweep < 0.0) sweep += 360.0;
  const double towards_middle = 90.0 - sweep / 2.0;  // 45 degrees for F = 0
  pen.arc({.x2 = s.X - (R - R * sin_deg(F)),
           .y2 = s.Y + R * cos_deg(F),
           .MIDX = s.X - R * std::cos(SA),
           .MIDY = s.Y - R * std::sin(SA),
           .RAD = R,
           .SA = SA,
           .EA = DegToRad(to_single(90.0 - F)),
           .PMIDX = s.X - (R - R * sin_deg(towards_middle)),
           .PMIDY = s.Y + R * cos_deg(towards_middle)},
          layer_cut);
}

void draw_flat_tip(const part_context& c, const quantities& q) {
  element_pen pen(c.table);
  const float f = ClampValue(q.F, 90.0f, q.Dn > 0.0f ? -90.0f : 0.0f);
  const float e = to_single(90.0 - (90.0 - f) / 2.0);
  const double half_d = q.D / 2.0;
  pen.line(pen.current_start().X, q.R > 0.0f ? half_d - divide(q.R, tan_deg(e)) : half_d, layer_cut);

  // A negative corner radius draws no arc: its formulas describe no single arc, and an arc whose
  // DXF and .geo forms differ would give the loader two different shapes.
  if (q.R > 0.0f) draw_corner_arc(pen, q.R, q.F);

  if (q.Dn <= 0.0f) {
    const point s = pen.current_start();
    const float x2 = -q.C;
    pen.line(x2, s.Y + std::fabs(static_cast<double>(x2) - s.X) * tan_deg(q.F), layer_cut);
    return;
  }
  if (q.F != 0.0f) {  // relief taper up to the nose diameter, cut at the cutting length
    const point s = pen.current_start();
    const float y2 = to_single(q.Dn / 2.0);
    const float x2 = to_single(s.X - divide(static_cast<double>(y2) - s.Y, tan_deg(q.F)));
    if (x2 < -q.C) {
      pen.line(-q.C, s.Y + (static_cast<double>(q.C) + s.X) * tan_deg(q.F), layer_cut);
      const point rest = pen.current_start();
      pen.line(rest.X - divide(static_cast<double>(y2) - rest.Y, tan_deg(q.F)), y2, layer_shank);
    } else {
      pen.line(x2, y2, layer_cut);
    }
  }
  if (q.R < 0.0f && q.D / 2.0 - q.R < q.Dn / 2.0) pen.line(pen.current_start().X, q.Dn / 2.0, layer_cut);
  pen.line(-q.C, pen.current_start().Y, layer_cut);
}

void draw_cone_tip(const part_context& c, quantities q) {
  const PartRecord& p = c.part;
  element_pen pen(c.table);
  if (q.Dn == 0.0f) q.Dn = q.D;
  const float W = q.Dn > q.D ? to_single(static_cast<double>(q.Dn) - q.D) : q.D;

  pen.line(pen.current_start().X, q.D / 2.0, layer_cut);  // face; of length 0 for a pointed tip

  point s = pen.current_start();
  float cone_x = s.X;
  if (!(q.M > 89.9 || q.M == 0.0f)) {
    cone_x = to_single(-divide(W / 2.0, tan_deg(90.0 - q.M)));
    if (cone_x < -q.C) cone_x = -q.C;
  }
  pen.line(cone_x, (q.Dn > q.D ? q.Dn : q.D) / 2.0, layer_cut);

  // Back taper towards the neck.
  const float N = p.NECKDIA > 0.0f ? p.NECKDIA : (p.DMCONFLICT > 0.0f ? p.DMCONFLICT : q.Dc);
  const float F = q.F > 180.0f ? 180.0f : q.F;
  s = pen.current_start();
  if (F >= 90.0f && N > 0.0f) {
    const double t = tan_deg(F - 90.0);
    const float xN = to_single(-static_cast<double>(q.C) - (static_cast<double>(N) - q.Dn) / 2.0 * t);
    if (xN < s.X) pen.line(xN, s.Y, layer_cut);
    else pen.line(-q.C, q.Dn / 2.0 - divide(static_cast<double>(q.C) + s.X, t), layer_cut);
  } else {
    pen.line(-q.C, q.Dn / 2.0, layer_cut);
  }
}

}  // namespace

float draw_cutting_kinds_1_to_4(const part_context& c) {
  const PartRecord& p = c.part;
  const quantities q = compute_and_shift(c);
  element_pen pen(c.table);
  pen.start_point(0.0f, 0.0f, layer_cut);

  const bool flat = (p.CFREEARC == 0.0f || q.R != 0.0f) && (q.M == 0.0f || q.M == 90.0f || q.M == 180.0f);
  if (flat) draw_flat_tip(c, q);
  else draw_cone_tip(c, q);

  if (p.NECKDIA > 0.0f) {
    const float x1 = pen.current_start().X;
    pen.line(x1 < -q.C ? x1 : -q.C, p.NECKDIA / 2.0, layer_cut);
  }
  if (q.Zc > 0.0f) {
    const float x2 = -q.U < q.a ? q.a : -q.U;
    pen.line(x2, pen.current_start().Y, layer_shank);
  }
  // The diameter Dc itself, not its half, is compared with the outline's distance from the axis;
  // existing shapes were drawn so, and changing it would change them.
  if (q.Dc > pen.previous().y2) {
    const float x2 = -q.Zc < q.a ? q.a : -q.Zc;
    pen.line(x2, q.Dc / 2.0, layer_shank);
  }
  pen.line(q.a, pen.current_start().Y, layer_shank);
  draw_interface_and_closing_line(c);
  return q.a;
}

}  // namespace shapegen
