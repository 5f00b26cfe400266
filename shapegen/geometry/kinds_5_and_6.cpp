// Cutting parts of kinds 5 and 6: start point, tip face, a rounded corner (kind 5) or a point cone,
// nose, relief cone, cutting length, neck, usable length, collision zone, the step to the interface
// size and the interface. The end X of the cone, of a nose that is not `standard` and of the
// length lines are measured from X = 0: the drawing assumes the part is the first of the tool.
#include <cmath>
#include <initializer_list>

#include "shapegen/geometry/contour_math.h"
#include "shapegen/geometry/element_pen.h"
#include "shapegen/geometry/part_kinds.h"
#include "shapegen/geometry/single_precision.h"
#include "shapegen/geometry/size_tables.h"

namespace shapegen {
namespace {

struct quantities {
  float a = 0;   // advance
  float lp = 0;  // L' = -a
  float R = 0;   // corner radius
  float D = 0;   // diameter
  float Dn = 0;  // nose diameter
  float n = 0;   // nose length
  float c = 0;   // cutting length
  float u = 0;   // usable length
  float L = 0;   // part length
  float F = 0;   // relief angle
  float A = 0;   // point angle
  float w = 0;   // tip width
};

quantities compute(const part_context& ctx) {
  const PartRecord& p = ctx.part;
  quantities q;
  q.a = advance(ctx);
  q.lp = -q.a;
  q.R = corner_radius(ctx, p.Masknr == 5);
  q.D = cutting_diameter(p);
  q.Dn = p.DMNOSE;
  q.n = q.lp < p.znose ? q.lp : p.znose;
  const float cutting_end = to_single(static_cast<double>(p.Clength) - ctx.RunningPosition);
  q.c = q.lp < cutting_end ? q.lp : cutting_end;
  q.u = q.lp < p.uselength ? q.lp : p.uselength;
  q.L = to_single(static_cast<double>(axial_length(p)) - ctx.Z0);
  q.F = p.CFREEARC;
  q.A = p.CArC == 0.0f ? 180.0f : p.CArC;
  q.w = p.CWIDTH;
  if (p.DMNOSE < q.D) q.Dn = q.D;
  return q;
}

// The first non-zero value, or 0.
float first_non_zero(std::initializer_list<float> candidates) {
  for (const float v : candidates)
    if (v != 0.0f) return v;
  return 0.0f;
}

// A quarter arc from (x1, y1) around (x1 - R, y1) up to (x1 - R, y1 + R).
void draw_rounded_corner(element_pen& pen, float R) {
  const point s = pen.current_start();
  pen.arc({.x2 = static_cast<double>(s.X) - R,
           .y2 = static_cast<double>(s.Y) + R,
           .MIDX = s.X - R * std::cos(0.0),
           .MIDY = s.Y - R * std::sin(0.0),
           .RAD = R,
           .SA = 0.0f,
           .EA = DegToRad(90.0f),
           .PMIDX = s.X - (R - R * sin_deg(45.0)),
           .PMIDY = s.Y + R * cos_deg(45.0)},
          layer_cut);
}

}  // namespace

float draw_cutting_kinds_5_and_6(const part_context& ctx) {
  const PartRecord& p = ctx.part;
  const quantities q = compute(ctx);
  element_pen pen(ctx.table);

  apply_diameter_change(ctx, q.D);
  if (ctx.table.ElementIndex() == 1) {
    pen.start_point(0.0f, 0.0f, layer_cut);
  } else {
    ctx.table.NextElement();  // a later part leaves its first slot unwritten
  }

  if (q.w > 0.0f) {
    const point start = pen.start_of_previous();
    pen.line_from(start, start.X, q.w / 2.0, layer_cut);
  }

  if (p.Masknr == 5 && q.R > 0.0f && q.A == 180.0f) {
    pen.line(pen.previous().x2, q.D / 2.0 - q.R, layer_cut);
    draw_rounded_corner(pen, q.R);
  } else {
    // The start X stands inside the bracket with the diameters, so a start other than X = 0
    // changes the cone's length instead of moving it; existing shapes were drawn so.
    const float x1 = pen.current_start().X;
    const double x2 = -divide(((static_cast<double>(q.D) - q.w) - x1) / 2.0, tan_deg(q.A / 2.0));
    pen.line(x2, q.D / 2.0, layer_cut);
  }

  if (q.n > 0.0f) {
    const float x1 = pen.current_start().X;
    pen.line(p.standard ? static_cast<double>(x1) - q.n : -static_cast<double>(q.n), pen.current_start().Y, layer_cut);
    if (q.F > 0.0f) {
      const point s = pen.current_start();
      pen.line(s.X - divide(q.Dn / 2.0 - s.Y, tan_deg(q.F / 2.0)), q.Dn / 2.0, layer_cut);
      pen.line(-q.c, pen.current_start().Y, layer_cut);
    }
  } else {
    pen.line(-q.c, pen.current_start().Y, layer_cut);
  }

  if (p.NECKDIA != 0.0f) pen.line(pen.current_start().X, p.NECKDIA / 2.0, layer_cut);
  if (q.u > 0.0f) pen.line(-q.u, pen.current_start().Y, layer_shank);
  if (p.DMCONFLICT > 0.0f && p.ZCONFLICT > 0.0f) pen.line(-p.ZCONFLICT, p.DMCONFLICT / 2.0, layer_shank);

  // The step to the interface size: a 45 degree chamfer when the part is long enough for it.
  const float M =
      first_non_zero({MatchSizeTable1(p.MatchM1, ctx.units.tool_is_inch), p.MATCHSIZE1, p.DMCONFLICT, p.NECKDIA, q.Dn});
  const float Dc = first_non_zero({p.DMCONFLICT, p.NECKDIA, q.Dn, q.D});
  const float y = pen.previous().y2;
  if (q.L > static_cast<double>(p.Clength) + std::fabs(static_cast<double>(y) - q.Dn / 2.0)) {
    pen.line(-(static_cast<double>(q.L) - std::fabs(static_cast<double>(M) - Dc) / 2.0), pen.current_start().Y,
             layer_shank);
    pen.line(-q.L, M / 2.0, layer_shank);
  } else {
    pen.line(-q.L, pen.current_start().Y, layer_shank);
  }

  draw_interface_and_closing_line(ctx);
  return q.a;
}

}  // namespace shapegen
