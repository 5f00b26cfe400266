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

// The lines joined by `line_end`, with a line end after the last one.
inline std::string join_lines(const std::vector<std::string>& lines, const std::string& line_end = "\r\n") {
  std::string text;
  for (const auto& line : lines) text += line + line_end;
  return text;
}

inline std::string number(double value) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.10g", value);
  return buffer;
}

inline std::string xyz(const geom_xyz<GeomPoint>& p) {
  return number(p.X()) + "," + number(p.Y()) + "," + number(p.Z());
}
inline std::string xyz(const geom_xyz<GeomVector>& v) {
  return number(v.X()) + "," + number(v.Y()) + "," + number(v.Z());
}

// "NAME color flags" per layer, joined by "; ".
inline std::string describe_layers(const DxfLayers& layers) {
  std::string text;
  for (const auto& layer : layers) {
    if (!text.empty()) text += "; ";
    text += platform::text::wide_to_utf8(layer->Name()) + " " + std::to_string(layer->ColorNumber()) + " " +
            std::to_string(layer->Flags());
  }
  return text;
}

// One entry per entity: type, [layer], its points and values; the normal only when not (0, 0, 1).
inline std::string describe_entities(const DxfEntities& entities) {
  std::string text;
  for (const auto& entity : entities) {
    if (!text.empty()) text += "; ";
    const std::string layer = entity->Layer() ? platform::text::wide_to_utf8(entity->Layer()->Name()) : "-";
    switch (entity->EntityType()) {
      case dxf_entity_type::point:
        text += "POINT[" + layer + "] " + xyz(*static_cast<DxfPoint&>(*entity).Point());
        break;
      case dxf_entity_type::line: {
        auto& line = static_cast<DxfLine&>(*entity);
        text += "LINE[" + layer + "] " + xyz(*line.StartPoint()) + " " + xyz(*line.EndPoint());
        break;
      }
      case dxf_entity_type::arc: {
        auto& arc = static_cast<DxfArc&>(*entity);
        text += "ARC[" + layer + "] " + xyz(*arc.CenterPoint()) + " r" + number(arc.Radius()) + " " +
                number(arc.StartAngle()) + ".." + number(arc.EndAngle());
        break;
      }
      case dxf_entity_type::circle: {
        auto& circle = static_cast<DxfCircle&>(*entity);
        text += "CIRCLE[" + layer + "] " + xyz(*circle.CenterPoint()) + " r" + number(circle.Radius());
        break;
      }
    }
    const auto& n = *entity->Normal();
    if (n.X() != 0 || n.Y() != 0 || n.Z() != 1) text += " n" + xyz(n);
  }
  return text;
}

}  // namespace shapeload::testing
