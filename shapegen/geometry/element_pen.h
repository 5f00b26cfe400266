#pragma once
// Writes elements into the contour table the way every drawing routine does: the element in the
// current slot starts where the element before it ends, its computed coordinates are stored in
// single precision, and NextElement() finishes it.
#include <cstdint>

#include "shapegen/geometry/contour_math.h"
#include "shapegen/geometry/contour_table.h"

namespace shapegen {

class ElementPen {
 public:
  explicit ElementPen(ContourTable& table) : table_(table) {}

  // The end of the element before the current one: the start of the element being drawn.
  Point Start() const { return {table_.Previous().x2, table_.Previous().y2}; }
  // The start of the element before the current one.
  Point StartOfPrevious() const { return {table_.Previous().x1, table_.Previous().y1}; }
  const ContourElement& Previous() const { return table_.Previous(); }

  // A line from Start() to (x2, y2).
  void Line(double x2, double y2, std::int16_t layer) { LineFrom(Start(), x2, y2, layer); }
  // A line from the given start to (x2, y2).
  void LineFrom(Point start, double x2, double y2, std::int16_t layer);
  // An empty element with both points at (x, y).
  void StartPoint(float x, float y, std::int16_t layer);

  // An arc from Start(): its end, centre, radius, angles (radians) and a point on it.
  struct ArcShape {
    double x2, y2;
    double MIDX, MIDY, RAD;
    float SA, EA;
    double PMIDX, PMIDY;
  };
  void Arc(const ArcShape& shape, std::int16_t layer);

  ContourTable& Table() { return table_; }

 private:
  ContourTable& table_;
};

}  // namespace shapegen
