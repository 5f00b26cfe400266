#include "shapegen/geometry/tool_drawing.h"

#include "shapegen/geometry/element_pen.h"
#include "shapegen/geometry/interface_contour.h"
#include "shapegen/geometry/part_kinds.h"
#include "shapegen/geometry/single_precision.h"

namespace shapegen {
namespace {

float Offset(float value, float minimum) {
  return minimum > 0.0f ? ToSingle(static_cast<double>(value) - minimum) : 0.0f;
}

bool Advances(std::int16_t kind) { return (kind >= 1 && kind <= 9) || kind == 12; }

}  // namespace

float AxialLength(const PartRecord& p) { return p.ADJZVAL > 0.0f ? p.ADJZVAL : p.zinfluence; }

float CuttingDiameter(const PartRecord& p) { return p.ADJdmval > 0.0f ? p.ADJdmval : p.DMC; }

float Advance(const PartContext& c) { return ToSingle(static_cast<double>(c.Z0) - AxialLength(c.part)); }

float CornerRadius(const PartContext& c, bool takes_carried_radius) {
  return c.part.CRADIUS == 0.0f && takes_carried_radius ? c.CarriedRadius : c.part.CRADIUS;
}

void ApplyDiameterChange(const PartContext& c, float D) {
  if (c.part.DMCHANGE) c.table.ShiftContour(ToSingle(D / 2.0));
}

float InterfacePosition(const PartContext& c) {
  return c.RunningPosition > 0.0f ? c.RunningPosition : c.part.zinfluence;
}

void DrawInterfaceAndClosingLine(const PartContext& c) {
  const float Li = InterfacePosition(c);
  if (!BuildInterfaceContour(c.table, c.part.MatchM1, Li, 0.0, c.units.tool_is_inch)) return;
  ElementPen pen(c.table);
  pen.Line(-static_cast<double>(Li), pen.Start().Y, kLayerNoCut);
}

std::int16_t ToolDrawing::BuildPartContour(PartRecord& part, bool first_part, const UnitFlags& units) {
  if (first_part) {
    table.Restart();
    CarriedRadius = 0.0f;
    table.NextElement();
    RunningPosition = 0.0f;
  }
  const PartContext context{.table = table,
                            .part = part,
                            .units = units,
                            .RunningPosition = RunningPosition,
                            .CarriedRadius = CarriedRadius,
                            .X0 = Offset(part.x1, part.X1min),
                            .Z0 = Offset(part.Z1, part.Z1min),
                            .show_error = show_error_};
  float a = 0.0f;
  switch (part.Masknr) {
    case 1: case 2: case 3: case 4: a = DrawCuttingKinds1To4(context); break;
    case 5: case 6: a = DrawCuttingKinds5And6(context); break;
    case 7: a = DrawPointedKind7(context); break;
    case 8: a = DrawSectionKind8(context); break;
    case 9: a = DrawHolderKind9(context); break;
    case 12: a = DrawPlainSectionKind12(context); break;
    case 13: CarriedRadius = part.CRADIUS; break;
    default: break;  // 10, 11 and unknown kinds have no outline
  }
  if (Advances(part.Masknr)) RunningPosition = ToSingle(static_cast<double>(RunningPosition) + a);
  return table.ElementIndex();
}

}  // namespace shapegen
