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

struct Quantities {
  float a = 0;        // advance
  float Lp = 0;       // L' = -a
  float R = 0;        // corner radius
  float D = 0;        // diameter
  float Dn = 0;       // nose diameter
  float n = 0;        // nose length
  float c = 0;        // cutting length
  float u = 0;        // usable length
  float L = 0;        // part length
  float F = 0;        // relief angle
  float A = 0;        // point angle
  float w = 0;        // tip width
};

Quantities Compute(const PartContext& ctx) {
  const PartRecord& p = ctx.part;
  Quantities q;
  q.a = Advance(ctx);
  q.Lp = -q.a;
  q.R = CornerRadius(ctx, p.Masknr == 5);
  q.D = CuttingDiameter(p);
  q.Dn = p.DMNOSE;
  q.n = q.Lp < p.znose ? q.Lp : p.znose;
  const float cutting_end = ToSingle(static_cast<double>(p.Clength) - ctx.RunningPosition);
  q.c = q.Lp < cutting_end ? q.Lp : cutting_end;
  q.u = q.Lp < p.uselength ? q.Lp : p.uselength;
  q.L = ToSingle(static_cast<double>(AxialLength(p)) - ctx.Z0);
  q.F = p.CFREEARC;
  q.A = p.CArC == 0.0f ? 180.0f : p.CArC;
  q.w = p.CWIDTH;
  if (p.DMNOSE < q.D) q.Dn = q.D;
  return q;
}

// The first non-zero value, or 0.
float FirstNonZero(std::initializer_list<float> candidates) {
  for (const float v : candidates)
    if (v != 0.0f) return v;
  return 0.0f;
}

// A quarter arc from (x1, y1) around (x1 - R, y1) up to (x1 - R, y1 + R).
void DrawRoundedCorner(ElementPen& pen, float R) {
  const Point s = pen.Start();
  pen.Arc({.x2 = static_cast<double>(s.X) - R,
           .y2 = static_cast<double>(s.Y) + R,
           .MIDX = s.X - R * std::cos(0.0),
           .MIDY = s.Y - R * std::sin(0.0),
           .RAD = R,
           .SA = 0.0f,
           .EA = DegToRad(90.0f),
           .PMIDX = s.X - (R - R * SinDeg(45.0)),
           .PMIDY = s.Y + R * CosDeg(45.0)},
          kLayerCut);
}

}  // namespace

float DrawCuttingKinds5And6(const PartContext& ctx) {
  const PartRecord& p = ctx.part;
  const Quantities q = Compute(ctx);
  ElementPen pen(ctx.table);

  ApplyDiameterChange(ctx, q.D);
  if (ctx.table.ElementIndex() == 1) {
    pen.StartPoint(0.0f, 0.0f, kLayerCut);
  } else {
    ctx.table.NextElement();  // a later part leaves its first slot unwritten
  }

  if (q.w > 0.0f) {
    const Point start = pen.StartOfPrevious();
    pen.LineFrom(start, start.X, q.w / 2.0, kLayerCut);
  }

  if (p.Masknr == 5 && q.R > 0.0f && q.A == 180.0f) {
    pen.Line(pen.Previous().x2, q.D / 2.0 - q.R, kLayerCut);
    DrawRoundedCorner(pen, q.R);
  } else {
    // The start X stands inside the bracket with the diameters, so a start other than X = 0
    // changes the cone's length instead of moving it; existing shapes were drawn so.
    const float x1 = pen.Start().X;
    const double x2 = -Divide(((static_cast<double>(q.D) - q.w) - x1) / 2.0, TanDeg(q.A / 2.0));
    pen.Line(x2, q.D / 2.0, kLayerCut);
  }

  if (q.n > 0.0f) {
    const float x1 = pen.Start().X;
    pen.Line(p.standard ? static_cast<double>(x1) - q.n : -static_cast<double>(q.n), pen.Start().Y, kLayerCut);
    if (q.F > 0.0f) {
      const Point s = pen.Start();
      pen.Line(s.X - Divide(q.Dn / 2.0 - s.Y, TanDeg(q.F / 2.0)), q.Dn / 2.0, kLayerCut);
      pen.Line(-q.c, pen.Start().Y, kLayerCut);
    }
  } else {
    pen.Line(-q.c, pen.Start().Y, kLayerCut);
  }

  if (p.NECKDIA != 0.0f) pen.Line(pen.Start().X, p.NECKDIA / 2.0, kLayerCut);
  if (q.u > 0.0f) pen.Line(-q.u, pen.Start().Y, kLayerShank);
  if (p.DMCONFLICT > 0.0f && p.ZCONFLICT > 0.0f) pen.Line(-p.ZCONFLICT, p.DMCONFLICT / 2.0, kLayerShank);

  // The step to the interface size: a 45 degree chamfer when the part is long enough for it.
  const float M = FirstNonZero({MatchSizeTable1(p.MatchM1, ctx.units.tool_is_inch), p.MATCHSIZE1, p.DMCONFLICT,
                                p.NECKDIA, q.Dn});
  const float Dc = FirstNonZero({p.DMCONFLICT, p.NECKDIA, q.Dn, q.D});
  const float y = pen.Previous().y2;
  if (q.L > static_cast<double>(p.Clength) + std::fabs(static_cast<double>(y) - q.Dn / 2.0)) {
    pen.Line(-(static_cast<double>(q.L) - std::fabs(static_cast<double>(M) - Dc) / 2.0), pen.Start().Y, kLayerShank);
    pen.Line(-q.L, M / 2.0, kLayerShank);
  } else {
    pen.Line(-q.L, pen.Start().Y, kLayerShank);
  }

  DrawInterfaceAndClosingLine(ctx);
  return q.a;
}

}  // namespace shapegen
