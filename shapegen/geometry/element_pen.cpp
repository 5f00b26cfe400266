#include "shapegen/geometry/element_pen.h"

#include "shapegen/geometry/single_precision.h"

namespace shapegen {

void ElementPen::LineFrom(Point start, double x2, double y2, std::int16_t layer) {
  ContourElement& e = table_.Current();
  e.kind = kLineElement;
  e.x1 = start.X;
  e.y1 = start.Y;
  e.x2 = ToSingle(x2);
  e.y2 = ToSingle(y2);
  e.layer = layer;
  table_.NextElement();
}

void ElementPen::Arc(const ArcShape& shape, std::int16_t layer) {
  const Point start = Start();
  ContourElement& e = table_.Current();
  e.kind = kArcElement;
  e.x1 = start.X;
  e.y1 = start.Y;
  e.x2 = ToSingle(shape.x2);
  e.y2 = ToSingle(shape.y2);
  e.PMIDX = ToSingle(shape.PMIDX);
  e.PMIDY = ToSingle(shape.PMIDY);
  e.RAD = ToSingle(shape.RAD);
  e.SA = shape.SA;
  e.EA = shape.EA;
  e.MIDX = ToSingle(shape.MIDX);
  e.MIDY = ToSingle(shape.MIDY);
  e.layer = layer;
  table_.NextElement();
}

void ElementPen::StartPoint(float x, float y, std::int16_t layer) {
  ContourElement& e = table_.Current();
  e.kind = kEmptyElement;
  e.x1 = x;
  e.y1 = y;
  e.x2 = x;
  e.y2 = y;
  e.layer = layer;
  table_.NextElement();
}

}  // namespace shapegen
