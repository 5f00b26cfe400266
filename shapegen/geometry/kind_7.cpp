// Cutting parts of kind 7, with a pointed tip: tip point on the axis, point cone, nose and cutting
// length on CUT, then neck, collision length and the step to the interface size on SHANK, and the
// interface. X values are measured from X = 0 like kinds 5 and 6.
#include <cmath>

#include "shapegen/geometry/contour_math.h"
#include "shapegen/geometry/element_pen.h"
#include "shapegen/geometry/part_kinds.h"
#include "shapegen/geometry/single_precision.h"
#include "shapegen/geometry/size_tables.h"

namespace shapegen {

float DrawPointedKind7(const PartContext& c) {
  PartRecord& p = c.part;
  ElementPen pen(c.table);
  const float a = Advance(c);
  const float Lp = -a;
  const float D = CuttingDiameter(p);
  ApplyDiameterChange(c, D);
  const float A = p.CArC == 0.0f ? 180.0f : p.CArC;

  // A neck missing or wider than 60 % of the diameter is drawn at 60 %; the part keeps the change.
  const float widest_neck = ToSingle(0.6 * p.DMC);
  if (p.NECKDIA == 0.0f || p.NECKDIA > widest_neck) p.NECKDIA = widest_neck;

  // The tip point: only its start is written.
  ContourElement& tip = c.table.Current();
  tip.kind = kEmptyElement;
  tip.x1 = ToSingle(p.DMNOSE / 2.0 * TanDeg((180.0 - A) / 2.0));
  tip.y1 = 0.0f;
  tip.layer = kLayerCut;
  c.table.NextElement();

  const Point tip_point = pen.StartOfPrevious();
  pen.LineFrom(tip_point, 0.0, p.DMNOSE / 2.0, kLayerCut);
  pen.Line(-(Lp < p.znose ? Lp : p.znose), D / 2.0, kLayerCut);
  pen.Line(-(Lp < p.Clength ? Lp : p.Clength), D / 2.0, kLayerCut);

  float M1 = MatchSizeTable1(p.MatchM1, c.units.tool_is_inch);
  if (M1 == 0.0f) M1 = p.MATCHSIZE1;
  if (p.NECKDIA > 0.0f) {
    pen.Line(pen.Start().X, p.NECKDIA / 2.0, kLayerCut);
    pen.Line(-(Lp < p.ZCONFLICT ? Lp : p.ZCONFLICT), pen.Start().Y, kLayerShank);
    pen.Line(pen.Previous().x2 - std::fabs(static_cast<double>(M1) - p.NECKDIA) / 2.0, M1 / 2.0, kLayerShank);
  } else {
    pen.Line(pen.Previous().x2, M1 / 2.0, kLayerShank);
  }
  pen.Line(a, M1 / 2.0, kLayerShank);

  DrawInterfaceAndClosingLine(c);
  return a;
}

}  // namespace shapegen
