#include "shapegen/geometry/interface_contour.h"

#include <array>

#include "shapegen/geometry/contour_math.h"
#include "shapegen/geometry/element_pen.h"
#include "shapegen/geometry/single_precision.h"
#include "shapegen/geometry/size_tables.h"

namespace shapegen {
namespace {

void straighten_backwards(ContourTable& table) {
  for (int i = table.ElementIndex(); i >= 1; --i) {
    ContourElement& e = table.element(i);
    ContourElement& before = table.element(i - 1);
    if (!(e.x1 < e.x2)) continue;
    if (e.kind == arc_element || before.kind == arc_element) continue;
    e.x1 = e.x2;
    before.x2 = e.x2;
  }
}

// The fillet between the first line and the face: a quarter arc from (xs, ys) up to (xs - f, ys + f)
// around (xs, ys + f), with its middle (225 degrees) as the point on the arc.
void draw_fillet(element_pen& pen, double f) {
  const point s = pen.current_start();
  pen.arc({.x2 = s.X - f,
           .y2 = s.Y + f,
           .MIDX = s.X,
           .MIDY = s.Y + f,
           .RAD = f,
           .SA = DegToRad(180.0f),
           .EA = DegToRad(270.0f),
           .PMIDX = s.X - f * cos_deg(45.0),
           .PMIDY = s.Y + f - f * sin_deg(45.0)},
          layer_no_cut);
}

// a + b + c, each step in single precision.
float single_sum(float a, float b, float c) {
  return to_single(static_cast<double>(to_single(static_cast<double>(a) + b)) + c);
}

}  // namespace

bool BuildInterfaceContour(ContourTable& table, std::int32_t code, float P, double f, bool tool_is_inch) {
  std::array<float, 8> T{};  // T[1] to T[7]: the seven table values in the tool's unit
  for (int k = 1; k <= 7; ++k) T[static_cast<std::size_t>(k)] = match_size_table(k, code, tool_is_inch);
  element_pen pen(table);
  const point end = pen.current_start();

  const float g = to_single((static_cast<double>(T[1]) - T[4]) / 2.0);  // the groove depth
  float w = T[5];
  float h = to_single(T[7] / 2.0);
  const float room = to_single(T[1] / 2.0 - end.Y);
  if (room < to_single(f)) f = room;

  const interface_group group = interface_group_of(code);
  if (group == interface_group::none) return false;
  if (group == interface_group::A || group == interface_group::F) h = to_single(T[6] / 4.0);
  if (group == interface_group::C) h = to_single((static_cast<double>(T[2]) - T[3]) * 0.4 / 4.0);
  if (group == interface_group::C || group == interface_group::D) w = to_single(2.0 * T[2] / 3.0);

  ContourElement& first = table.current();
  first.kind = line_element;
  first.x1 = end.X;
  first.y1 = end.Y;
  first.x2 = to_single(-static_cast<double>(P) + T[2] + f);
  first.y2 = end.Y;
  first.layer = layer_no_cut;
  straighten_backwards(table);
  table.NextElement();

  if (f > 0.0) draw_fillet(pen, f);

  const float top = to_single(T[1] / 2.0);
  pen.line(-static_cast<double>(P) + T[2], top, layer_no_cut);
  if (group == interface_group::B || group == interface_group::E) {
    pen.line(-static_cast<double>(P), top, layer_no_cut);
    return false;
  }
  const float bottom = to_single(static_cast<double>(top) - g);
  pen.line(single_sum(-P, w, g), top, layer_no_cut);
  pen.line(single_sum(-P, w, h), bottom, layer_no_cut);
  pen.line(single_sum(-P, w, -h), bottom, layer_no_cut);
  pen.line(single_sum(-P, w, -g), top, layer_no_cut);
  return true;
}

}  // namespace shapegen
