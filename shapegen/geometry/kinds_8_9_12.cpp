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
std::int16_t FaceLayer(std::int16_t layer_before, float y1, float y2) {
  if (layer_before == kLayerShank && y1 > y2) return kLayerShank;
  if (layer_before == kLayerCut && y1 > y2) return kLayerCut;
  return kLayerNoCut;
}

// The face at X = RunningPosition from the outline's radius to D / 2.
void DrawFace(const PartContext& c, float D, bool layer_by_rule) {
  ElementPen pen(c.table);
  const ContourElement& before = pen.Previous();
  const Point start{c.RunningPosition, before.y2};
  const float y2 = ToSingle(D / 2.0);
  pen.LineFrom(start, start.X, y2, layer_by_rule ? FaceLayer(before.layer, start.Y, y2) : kLayerNoCut);
}

}  // namespace

float DrawSectionKind8(const PartContext& c) {
  const PartRecord& p = c.part;
  if (p.clutch) return 0.0f;
  ElementPen pen(c.table);
  const float RP = c.RunningPosition;
  const float T = AxialLength(p);
  float D = CuttingDiameter(p);
  const float a = Advance(c);
  // The section's length adds the Z offset where the advance subtracts it; existing shapes were
  // drawn so.
  const float Lz = ToSingle(static_cast<double>(T) + c.Z0);
  const float Zc = p.ZCONFLICT == 0.0f ? Lz : p.ZCONFLICT;
  float Dk = p.NECKDIA;
  float Dc = p.DMCONFLICT == 0.0f ? Dk : p.DMCONFLICT;
  ApplyDiameterChange(c, D);
  D = p.DMC;
  if (p.NECKDIA == 0.0f) Dk = D;

  DrawFace(c, D, true);
  if (Dk > 0.0f && Zc > 0.0f) pen.Line(static_cast<double>(RP) - Zc, Dk / 2.0, kLayerNoCut);
  if (Dc > 0.0f && Zc > 0.0f) pen.Line(static_cast<double>(RP) - Zc, Dc / 2.0, kLayerNoCut);
  if (Lz > 0.0f) {
    if (Dc == 0.0f) Dc = Dk;
    pen.Line(static_cast<double>(RP) - Lz, Dc / 2.0, kLayerNoCut);
  }
  DrawInterfaceAndClosingLine(c);
  return a;
}

float DrawHolderKind9(const PartContext& c) {
  const PartRecord& p = c.part;
  const float D = p.DMC;
  if (D == 0.0f) {
    c.show_error(L"No diameter A1 (DMC) defined for tool holder");
    return 0.0f;
  }
  ElementPen pen(c.table);
  const float RP = c.RunningPosition;
  ApplyDiameterChange(c, D);
  const float Dk = p.NECKDIA == 0.0f ? D : p.NECKDIA;
  const float Dc = p.DMCONFLICT == 0.0f ? Dk : p.DMCONFLICT;
  const float H = p.ADJZVAL == 0.0f ? p.zinfluence : p.ADJZVAL;  // a negative ADJZVAL counts here
  const float Zc = p.ZCONFLICT > H ? 0.0f : p.ZCONFLICT;
  const float a = Advance(c);

  DrawFace(c, D, true);
  if (p.Zmin > 0.02f) {
    pen.Line(static_cast<double>(RP) - p.Zmin, D / 2.0, kLayerNoCut);
    pen.Line(static_cast<double>(RP) - p.Zmin, Dk / 2.0, kLayerNoCut);
  }
  pen.Line(static_cast<double>(RP) - p.ZMAX, Dk / 2.0, kLayerNoCut);
  if (Zc > 0.0f) pen.Line(static_cast<double>(RP) - Zc, Dc / 2.0, kLayerNoCut);
  BuildInterfaceContour(c.table, p.MatchM1, ToSingle(static_cast<double>(H) - RP), p.CRADIUS, c.units.tool_is_inch);
  pen.Line(static_cast<double>(RP) - H, pen.Start().Y, kLayerNoCut);
  return a;
}

float DrawPlainSectionKind12(const PartContext& c) {
  const PartRecord& p = c.part;
  ElementPen pen(c.table);
  const float RP = c.RunningPosition;
  const float D = CuttingDiameter(p);
  const float a = ToSingle(-static_cast<double>(AxialLength(p)));
  ApplyDiameterChange(c, D);

  DrawFace(c, D, false);
  if (p.DMCONFLICT > 0.0f && p.ZCONFLICT > 0.0f) {
    pen.Line(static_cast<double>(RP) - p.ZCONFLICT, pen.Start().Y, kLayerNoCut);
    pen.Line(pen.Start().X, p.DMCONFLICT / 2.0, kLayerNoCut);
  }
  if (std::fabs(a) > 0.0f) pen.Line(static_cast<double>(RP) + a, pen.Start().Y, kLayerNoCut);
  return a;
}

}  // namespace shapegen
