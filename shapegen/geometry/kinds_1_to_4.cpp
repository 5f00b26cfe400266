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

struct Quantities {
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
Quantities ComputeAndShift(const PartContext& c) {
  const PartRecord& p = c.part;
  Quantities q;
  q.a = Advance(c);
  q.L = -q.a;
  q.R = CornerRadius(c, p.Masknr == 1 || p.Masknr == 3);
  q.D = ToSingle(static_cast<double>(CuttingDiameter(p)) - c.X0);
  ApplyDiameterChange(c, q.D);
  q.Dn = ToSingle(static_cast<double>(p.DMNOSE) - c.X0);
  q.C = q.L < p.Clength ? q.L : p.Clength;
  q.U = p.uselength > q.L ? q.L : p.uselength;
  q.F = p.CFREEARC > 180.0f ? ToSingle(180.0 - p.CFREEARC) : p.CFREEARC;
  q.Dc = p.DMCONFLICT == 0.0f ? q.D : p.DMCONFLICT;
  q.Zc = q.L < p.ZCONFLICT ? q.L : p.ZCONFLICT;
  q.M = p.CMAINARC == 0.0f ? 90.0f : p.CMAINARC;

  // A point angle without free and main angle describes a drill point: the tip becomes a cone
  // from the axis out to the diameter.
  if (p.CArC > 0.0f && p.CArC != 180.0f && p.CFREEARC == 0.0f && p.CMAINARC == 0.0f) {
    q.Dn = q.D;
    q.D = 0.0f;
    q.M = ToSingle(90.0 - p.CArC / 2.0);
    q.F = 0.0f;
  }
  // A main angle that is no whole multiple of 90 degrees is drawn as a free angle.
  const float turns = ToSingle(p.CMAINARC / 90.0);
  if (turns != ToSingle(std::floor(turns)) && p.CFREEARC == 0.0f && q.Dn != 0.0f) {
    q.F = ToSingle(90.0 - q.M);
    q.M = 0.0f;
  }
  return q;
}

// The corner arc from the end of the face: centre (x1 - R, y1), from angle 0 to 90 - F degrees.
// Its point on the arc is the middle of that sweep, counted counter-clockwise as the DXF form
// draws it, so the .geo form's three points give the same arc.
void DrawCornerArc(ElementPen& pen, float R, float F) {
  const Point s = pen.Start();
  const float SA = 0.0f;
  double sweep = std::fmod(90.0 - F, 360.0);
  if (sweep < 0.0) sweep += 360.0;
  const double towards_middle = 90.0 - sweep / 2.0;  // 45 degrees for F = 0
  pen.Arc({.x2 = s.X - (R - R * SinDeg(F)),
           .y2 = s.Y + R * CosDeg(F),
           .MIDX = s.X - R * std::cos(SA),
           .MIDY = s.Y - R * std::sin(SA),
           .RAD = R,
           .SA = SA,
           .EA = DegToRad(ToSingle(90.0 - F)),
           .PMIDX = s.X - (R - R * SinDeg(towards_middle)),
           .PMIDY = s.Y + R * CosDeg(towards_middle)},
          kLayerCut);
}

void DrawFlatTip(const PartContext& c, const Quantities& q) {
  ElementPen pen(c.table);
  const float f = ClampValue(q.F, 90.0f, q.Dn > 0.0f ? -90.0f : 0.0f);
  const float e = ToSingle(90.0 - (90.0 - f) / 2.0);
  const double half_d = q.D / 2.0;
  pen.Line(pen.Start().X, q.R > 0.0f ? half_d - Divide(q.R, TanDeg(e)) : half_d, kLayerCut);

  // A negative corner radius draws no arc: its formulas describe no single arc, and an arc whose
  // DXF and .geo forms differ would give the loader two different shapes.
  if (q.R > 0.0f) DrawCornerArc(pen, q.R, q.F);

  if (q.Dn <= 0.0f) {
    const Point s = pen.Start();
    const float x2 = -q.C;
    pen.Line(x2, s.Y + std::fabs(static_cast<double>(x2) - s.X) * TanDeg(q.F), kLayerCut);
    return;
  }
  if (q.F != 0.0f) {  // relief taper up to the nose diameter, cut at the cutting length
    const Point s = pen.Start();
    const float y2 = ToSingle(q.Dn / 2.0);
    const float x2 = ToSingle(s.X - Divide(static_cast<double>(y2) - s.Y, TanDeg(q.F)));
    if (x2 < -q.C) {
      pen.Line(-q.C, s.Y + (static_cast<double>(q.C) + s.X) * TanDeg(q.F), kLayerCut);
      const Point rest = pen.Start();
      pen.Line(rest.X - Divide(static_cast<double>(y2) - rest.Y, TanDeg(q.F)), y2, kLayerShank);
    } else {
      pen.Line(x2, y2, kLayerCut);
    }
  }
  if (q.R < 0.0f && q.D / 2.0 - q.R < q.Dn / 2.0) pen.Line(pen.Start().X, q.Dn / 2.0, kLayerCut);
  pen.Line(-q.C, pen.Start().Y, kLayerCut);
}

void DrawConeTip(const PartContext& c, Quantities q) {
  const PartRecord& p = c.part;
  ElementPen pen(c.table);
  if (q.Dn == 0.0f) q.Dn = q.D;
  const float W = q.Dn > q.D ? ToSingle(static_cast<double>(q.Dn) - q.D) : q.D;

  pen.Line(pen.Start().X, q.D / 2.0, kLayerCut);  // face; of length 0 for a pointed tip

  Point s = pen.Start();
  float cone_x = s.X;
  if (!(q.M > 89.9 || q.M == 0.0f)) {
    cone_x = ToSingle(-Divide(W / 2.0, TanDeg(90.0 - q.M)));
    if (cone_x < -q.C) cone_x = -q.C;
  }
  pen.Line(cone_x, (q.Dn > q.D ? q.Dn : q.D) / 2.0, kLayerCut);

  // Back taper towards the neck.
  const float N = p.NECKDIA > 0.0f ? p.NECKDIA : (p.DMCONFLICT > 0.0f ? p.DMCONFLICT : q.Dc);
  const float F = q.F > 180.0f ? 180.0f : q.F;
  s = pen.Start();
  if (F >= 90.0f && N > 0.0f) {
    const double t = TanDeg(F - 90.0);
    const float xN = ToSingle(-static_cast<double>(q.C) - (static_cast<double>(N) - q.Dn) / 2.0 * t);
    if (xN < s.X)
      pen.Line(xN, s.Y, kLayerCut);
    else
      pen.Line(-q.C, q.Dn / 2.0 - Divide(static_cast<double>(q.C) + s.X, t), kLayerCut);
  } else {
    pen.Line(-q.C, q.Dn / 2.0, kLayerCut);
  }
}

}  // namespace

float DrawCuttingKinds1To4(const PartContext& c) {
  const PartRecord& p = c.part;
  const Quantities q = ComputeAndShift(c);
  ElementPen pen(c.table);
  pen.StartPoint(0.0f, 0.0f, kLayerCut);

  const bool flat = (p.CFREEARC == 0.0f || q.R != 0.0f) && (q.M == 0.0f || q.M == 90.0f || q.M == 180.0f);
  if (flat)
    DrawFlatTip(c, q);
  else
    DrawConeTip(c, q);

  if (p.NECKDIA > 0.0f) {
    const float x1 = pen.Start().X;
    pen.Line(x1 < -q.C ? x1 : -q.C, p.NECKDIA / 2.0, kLayerCut);
  }
  if (q.Zc > 0.0f) {
    const float x2 = -q.U < q.a ? q.a : -q.U;
    pen.Line(x2, pen.Start().Y, kLayerShank);
  }
  // The diameter Dc itself, not its half, is compared with the outline's distance from the axis;
  // existing shapes were drawn so, and changing it would change them.
  if (q.Dc > pen.Previous().y2) {
    const float x2 = -q.Zc < q.a ? q.a : -q.Zc;
    pen.Line(x2, q.Dc / 2.0, kLayerShank);
  }
  pen.Line(q.a, pen.Start().Y, kLayerShank);
  DrawInterfaceAndClosingLine(c);
  return q.a;
}

}  // namespace shapegen
