#pragma once
// Writes elements into the contour table the way every drawing routine does: the element in the
// current slot starts where the element before it ends, its computed coordinates are stored in
// single precision, and NextElement() finishes it.
#include <cstdint>

#include "shapegen/geometry/contour_math.h"
#include "shapegen/geometry/contour_table.h"

namespace shapegen {

class element_pen {
 public:
  explicit element_pen(ContourTable& table) : table_(table) {}

  // The end of the element before the current one: the start of the element being drawn.
  point current_start() const { return {table_.previous().x2, table_.previous().y2}; }
  // The start of the element before the current one.
  point start_of_previous() const { return {table_.previous().x1, table_.previous().y1}; }
  const ContourElement& previous() const { return table_.previous(); }

  // A line from current_start() to (x2, y2).
  void line(double x2, double y2, std::int16_t layer) { line_from(current_start(), x2, y2, layer); }
  // A line from the given start to (x2, y2).
  void line_from(point start, double x2, double y2, std::int16_t layer);
  // An empty element with both points at (x, y).
  void start_point(float x, float y, std::int16_t layer);

  // An arc from current_start(): its end, centre, radius, angles (radians) and a point on it.
  struct arc_shape {
    double x2, y2;
    double MIDX, MIDY, RAD;
    float SA, EA;
    double PMIDX, PMIDY;
  };
  void arc(const arc_shape& shape, std::int16_t layer);

  ContourTable& table() { return table_; }

 private:
  ContourTable& table_;
};

}  // namespace shapegen
