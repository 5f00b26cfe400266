/*
 * Each writer fills the open slot of the table, narrows the computed doubles with to_single, and
 * ends with NextElement. The element just written may still be dropped, and then the next write
 * lands in the same slot.
 */
#include "shapegen/geometry/element_pen.h"

#include "shapegen/geometry/single_precision.h"

namespace shapegen {

void element_pen::line_from(point start, double x2, double y2, std::int16_t layer) {
  ContourElement& e = table_.current();
  e.kind = line_element;
  e.x1 = start.X;
  e.y1 = start.Y;
  e.x2 = to_single(x2);
  e.y2 = to_single(y2);
  e.layer = layer;
  table_.NextElement();
}

void element_pen::arc(const arc_shape& shape, std::int16_t layer) {
  const point start = current_start();
  ContourElement& e = table_.current();
  e.kind = arc_element;
  e.x1 = start.X;
  e.y1 = start.Y;
  e.x2 = to_single(shape.x2);
  e.y2 = to_single(shape.y2);
  e.PMIDX = to_single(shape.PMIDX);
  e.PMIDY = to_single(shape.PMIDY);
  e.RAD = to_single(shape.RAD);
  // The angles are already floats and are stored as given.
  e.SA = shape.SA;
  e.EA = shape.EA;
  e.MIDX = to_single(shape.MIDX);
  e.MIDY = to_single(shape.MIDY);
  e.layer = layer;
  table_.NextElement();
}

void element_pen::start_point(float x, float y, std::int16_t layer) {
  ContourElement& e = table_.current();
  // An empty element is never dropped by NextElement, and ShiftContour leaves the start of the
  // element after it unmoved.
  e.kind = empty_element;
  e.x1 = x;
  e.y1 = y;
  e.x2 = x;
  e.y2 = y;
  e.layer = layer;
  table_.NextElement();
}

}  // namespace shapegen
