#include "shapegen/geometry/interface_contour.h"

#include <array>

#include "shapegen/geometry/contour_math.h"
#include "shapegen/geometry/element_pen.h"
#include "shapegen/geometry/single_precision.h"
#include "shapegen/geometry/size_tables.h"

namespace shapegen {
namespace {

void StraightenBackwards(ContourTable& table) {
  for (int i = table.ElementIndex(); i >= 1; --i) {
    ContourElement& e = table.Element(i);
    ContourElement& before = table.Element(i - 1);
    if (!(e.x1 < e.x2)) continue;
    if (e.kind == kArcElement || before.kind == kArcElement) continue;
    e.x1 = e.x2;
    before.x2 = e.x2;
  }
}

// The fillet between the first line and the face: a quarter arc from (xs, ys) up to (xs - f, ys + f)
// around (xs, ys + f), with its middle (225 degrees) as the point on the arc.
void DrawFillet(ElementPen& pen, double f) {
  const Point s = pen.Start();
  pen.Arc({.x2 = s.X - f,
           .y2 = s.Y + f,
           .MIDX = s.X,
           .MIDY = s.Y + f,
           .RAD = f,
           .SA = DegToRad(180.0f),
           .EA = DegToRad(270.0f),
           .PMIDX = s.X - f * CosDeg(45.0),
           .PMIDY = s.Y + f - f * SinDeg(45.0)},
          kLayerNoCut);
}

// a + b + c, each step in single precision.
float SingleSum(float a, float b, float c) { return ToSingle(static_cast<double>(ToSingle(static_cast<double>(a) + b)) + c); }

}  // namespace

bool BuildInterfaceContour(ContourTable& table, std::int32_t code, float P, double f, bool tool_is_inch) {
  std::array<float, 8> T{};  // T[1] to T[7]: the seven table values in the tool's unit
  for (int k = 1; k <= 7; ++k) T[static_cast<std::size_t>(k)] = MatchSizeTable(k, code, tool_is_inch);
  ElementPen pen(table);
  const Point end = pen.Start();

  const float g = ToSingle((static_cast<double>(T[1]) - T[4]) / 2.0);  // the groove depth
  float w = T[5];
  float h = ToSingle(T[7] / 2.0);
  const float room = ToSingle(T[1] / 2.0 - end.Y);
  if (room < ToSingle(f)) f = room;

  const InterfaceGroup group = InterfaceGroupOf(code);
  if (group == InterfaceGroup::None) return false;
  if (group == InterfaceGroup::A || group == InterfaceGroup::F) h = ToSingle(T[6] / 4.0);
  if (group == InterfaceGroup::C) h = ToSingle((static_cast<double>(T[2]) - T[3]) * 0.4 / 4.0);
  if (group == InterfaceGroup::C || group == InterfaceGroup::D) w = ToSingle(2.0 * T[2] / 3.0);

  ContourElement& first = table.Current();
  first.kind = kLineElement;
  first.x1 = end.X;
  first.y1 = end.Y;
  first.x2 = ToSingle(-static_cast<double>(P) + T[2] + f);
  first.y2 = end.Y;
  first.layer = kLayerNoCut;
  StraightenBackwards(table);
  table.NextElement();

  if (f > 0.0) DrawFillet(pen, f);

  const float top = ToSingle(T[1] / 2.0);
  pen.Line(-static_cast<double>(P) + T[2], top, kLayerNoCut);
  if (group == InterfaceGroup::B || group == InterfaceGroup::E) {
    pen.Line(-static_cast<double>(P), top, kLayerNoCut);
    return false;
  }
  const float bottom = ToSingle(static_cast<double>(top) - g);
  pen.Line(SingleSum(-P, w, g), top, kLayerNoCut);
  pen.Line(SingleSum(-P, w, h), bottom, kLayerNoCut);
  pen.Line(SingleSum(-P, w, -h), bottom, kLayerNoCut);
  pen.Line(SingleSum(-P, w, -g), top, kLayerNoCut);
  return true;
}

}  // namespace shapegen
