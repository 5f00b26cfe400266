#pragma once
// Building DXF texts for tests and describing what a reader made of them in one line of text, so
// that table cases can say what they expect briefly.
#include <cstdio>
#include <initializer_list>
#include <string>
#include <vector>

#include "platform/text/text.h"
#include "shapeload/dxf/dxf_arc.h"
#include "shapeload/dxf/dxf_circle.h"
#include "shapeload/dxf/dxf_entities.h"
#include "shapeload/dxf/dxf_layers.h"
#include "shapeload/dxf/dxf_line.h"
#include "shapeload/dxf/dxf_point.h"

namespace shapeload::testing {

// The lines joined by `lineEnd`, with a line end after the last one.
inline std::string JoinLines(const std::vector<std::string>& lines, const std::string& lineEnd = "\r\n") {
  std::string text;
  for (const auto& line : lines) text += line + lineEnd;
  return text;
}

inline std::string number(double value) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.10g", value);
  return buffer;
}

inline std::string Xyz(const GeomXyz<GeomPoint>& p) {
  return number(p.X()) + "," + number(p.Y()) + "," + number(p.Z());
}
inline std::string Xyz(const GeomXyz<GeomVector>& v) {
  return number(v.X()) + "," + number(v.Y()) + "," + number(v.Z());
}

// "NAME color flags" per layer, joined by "; ".
inline std::string DescribeLayers(const DxfLayers& layers) {
  std::string text;
  for (const auto& layer : layers) {
    if (!text.empty()) text += "; ";
    text += platform::text::wide_to_utf8(layer->Name()) + " " + std::to_string(layer->ColorNumber()) + " " +
            std::to_string(layer->Flags());
  }
  return text;
}

// One entry per entity: type, [layer], its points and values; the normal only when not (0, 0, 1).
inline std::string DescribeEntities(const DxfEntities& entities) {
  std::string text;
  for (const auto& entity : entities) {
    if (!text.empty()) text += "; ";
    const std::string layer = entity->Layer() ? platform::text::wide_to_utf8(entity->Layer()->Name()) : "-";
    switch (entity->EntityType()) {
      case DxfEntityType::Point:
        text += "POINT[" + layer + "] " + Xyz(*static_cast<DxfPoint&>(*entity).Point());
        break;
      case DxfEntityType::line: {
        auto& line = static_cast<DxfLine&>(*entity);
        text += "LINE[" + layer + "] " + Xyz(*line.StartPoint()) + " " + Xyz(*line.EndPoint());
        break;
      }
      case DxfEntityType::arc: {
        auto& arc = static_cast<DxfArc&>(*entity);
        text += "ARC[" + layer + "] " + Xyz(*arc.CenterPoint()) + " r" + number(arc.Radius()) + " " +
                number(arc.StartAngle()) + ".." + number(arc.EndAngle());
        break;
      }
      case DxfEntityType::Circle: {
        auto& circle = static_cast<DxfCircle&>(*entity);
        text += "CIRCLE[" + layer + "] " + Xyz(*circle.CenterPoint()) + " r" + number(circle.Radius());
        break;
      }
    }
    const auto& n = *entity->Normal();
    if (n.X() != 0 || n.Y() != 0 || n.Z() != 1) text += " n" + Xyz(n);
  }
  return text;
}

}  // namespace shapeload::testing
