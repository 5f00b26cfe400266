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

float draw_pointed_kind_7(const part_context& c) {
  PartRecord& p = c.part;
  element_pen pen(c.table);
  const float a = advance(c);
  const float lp = -a;
  const float D = cutting_diameter(p);
  apply_diameter_change(c, D);
  const float A = p.CArC == 0.0f ? 180.0f : p.CArC;

  // A neck missing or wider than 60 % of the diameter is drawn at 60 %; the part keeps the change.
  const float widest_neck = to_single(0.6 * p.DMC);
  if (p.NECKDIA == 0.0f || p.NECKDIA > widest_neck) p.NECKDIA = widest_neck;

  // The tip point: only its start is written.
  ContourElement& tip = c.table.current();
  tip.kind = empty_element;
  tip.x1 = to_single(p.DMNOSE / 2.0 * tan_deg((180.0 - A) / 2.0));
  tip.y1 = 0.0f;
  tip.layer = layer_cut;
  c.table.NextElement();

  const point tip_point = pen.start_of_previous();
  pen.line_from(tip_point, 0.0, p.DMNOSE / 2.0, layer_cut);
  pen.line(-(lp < p.znose ? lp : p.znose), D / 2.0, layer_cut);
  pen.line(-(lp < p.Clength ? lp : p.Clength), D / 2.0, layer_cut);

  float M1 = MatchSizeTable1(p.MatchM1, c.units.tool_is_inch);
  if (M1 == 0.0f) M1 = p.MATCHSIZE1;
  if (p.NECKDIA > 0.0f) {
    pen.line(pen.current_start().X, p.NECKDIA / 2.0, layer_cut);
    pen.line(-(lp < p.ZCONFLICT ? lp : p.ZCONFLICT), pen.current_start().Y, layer_shank);
    pen.line(pen.previous().x2 - std::fabs(static_cast<double>(M1) - p.NECKDIA) / 2.0, M1 / 2.0, layer_shank);
  } else {
    pen.line(pen.previous().x2, M1 / 2.0, layer_shank);
  }
  pen.line(a, M1 / 2.0, layer_shank);

  draw_interface_and_closing_line(c);
  return a;
}

}  // namespace shapegen
