#pragma once
// The drawings of the part kinds, called by ToolDrawing::BuildPartContour. Each draws into the
// table from the end of the outline so far and returns the part's advance a (0 when it ends before
// it sets one), which the caller adds to RunningPosition.
#include "shapegen/geometry/contour_table.h"
#include "shapegen/geometry/part_record.h"
#include "shapegen/geometry/tool_drawing.h"

namespace shapegen {

struct PartContext {
  ContourTable& table;
  PartRecord& part;
  const UnitFlags& units;
  float RunningPosition;
  float CarriedRadius;
  float X0;  // the tool's X offset: x1 - X1min when X1min > 0
  float Z0;  // the tool's Z offset: Z1 - Z1min when Z1min > 0
  const error_shower& show_error;
};

float DrawCuttingKinds1To4(const PartContext& c);
float DrawCuttingKinds5And6(const PartContext& c);
float DrawPointedKind7(const PartContext& c);
float DrawSectionKind8(const PartContext& c);
float DrawHolderKind9(const PartContext& c);
float DrawPlainSectionKind12(const PartContext& c);

// Pieces that several kinds share.
// T: ADJZVAL when it is above 0, else zinfluence.
float AxialLength(const PartRecord& p);
// D: ADJdmval when it is above 0, else DMC.
float CuttingDiameter(const PartRecord& p);
// a: Z0 - T, the advance of kinds 1 to 9.
float Advance(const PartContext& c);
// R: the part's CRADIUS, or the radius carried from a kind 13 part when CRADIUS is 0 and the
// kind takes one.
float CornerRadius(const PartContext& c, bool takes_carried_radius);
// A part with DMCHANGE moves the outline drawn so far away from the axis by half its diameter,
// before anything of the part is drawn.
void ApplyDiameterChange(const PartContext& c, float D);
// Li: RunningPosition when it is above 0, else zinfluence.
float InterfacePosition(const PartContext& c);
// The interface at Li with no fillet and, when it is grooved, the line that closes it at X = -Li.
void DrawInterfaceAndClosingLine(const PartContext& c);

}  // namespace shapegen
