#include "shapeload/dxf/dxf_reader.h"

#include <cstdint>
#include <optional>
#include <string>

#include "platform/text/text.h"
#include "shapeload/dxf/dxf_arc.h"
#include "shapeload/dxf/dxf_circle.h"
#include "shapeload/dxf/dxf_line.h"
#include "shapeload/dxf/dxf_lines.h"
#include "shapeload/dxf/dxf_point.h"
#include "shapeload/dxf/functions.h"

namespace shapeload {
namespace {

std::string_view TrimBlanks(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}

// Section, table and entity names and the other keywords match whatever their letter case.
bool IsKeyword(std::string_view value, std::string_view keyword) { return platform::text::iequals(value, keyword); }

std::optional<DxfEntityType> EntityTypeNamed(std::string_view value) {
  if (IsKeyword(value, "LINE")) return DxfEntityType::line;
  if (IsKeyword(value, "ARC")) return DxfEntityType::arc;
  if (IsKeyword(value, "POINT")) return DxfEntityType::Point;
  if (IsKeyword(value, "CIRCLE")) return DxfEntityType::Circle;
  return std::nullopt;
}

// Sets one coordinate of a point or vector by the tens digit of its group code (10, 20, 30; 11, 21,
// 31; 210, 220, 230): 1 → X, 2 → Y, 3 → Z.
template <class Xyz>
void SetCoordinate(Xyz& target, std::int32_t code, double value) {
  switch (code / 10 % 10) {
    case 1: target.SetX(value); break;
    case 2: target.SetY(value); break;
    default: target.SetZ(value); break;
  }
}

// Resolves the layer names of group 8 in the ENTITIES section. The layer table does not change
// while that section is read, so the last answer is kept for the next entity on the same layer.
class LayerLookup {
 public:
  explicit LayerLookup(const DxfLayers& layers) : layers_(layers) {}
  const std::shared_ptr<DxfLayer>& Find(std::string_view name) {
    if (!valid_ || name != lastName_) {
      lastName_.assign(name);
      lastLayer_ = layers_.GetLayer(platform::text::ansi_to_wide(name));
      valid_ = true;
    }
    return lastLayer_;
  }

 private:
  const DxfLayers& layers_;
  bool valid_ = false;
  std::string lastName_;
  std::shared_ptr<DxfLayer> lastLayer_;
};

class DxfTextReader {
 public:
  DxfTextReader(std::string_view text, DxfLayers& layers, DxfEntities& entities)
      : lines_(text), layers_(layers), entities_(entities) {}

  // The section loop: "0 SECTION" makes a section name expected, and a group 2 naming one of the
  // four known sections then starts it. Any other name keeps the expectation, so a later group 2
  // naming a known section, even inside the unknown one, starts that section. True when "0 EOF"
  // ended the reading; a text read to its EOF that held an entity value that is no number raises
  // TypeMismatch then, and a text cut short stays one that ended early.
  bool read() {
    bool nameExpected = false;
    std::int32_t code = 0;
    std::string_view value;
    while (NextPair(code, value)) {
      if (code == 0) {
        if (IsKeyword(value, "SECTION")) nameExpected = true;
        else if (IsKeyword(value, "EOF")) {
          if (noNumber_) throw DxfError(platform::run_time_error::type_mismatch);
          return true;
        }
      } else if (code == 2 && nameExpected) {
        if (IsKeyword(value, "HEADER")) SkipHeaderSection();
        else if (IsKeyword(value, "TABLES")) ReadTablesSection();
        else if (IsKeyword(value, "BLOCKS")) SkipBlocksSection();
        else if (IsKeyword(value, "ENTITIES")) ReadEntitiesSection();
        else continue;
        nameExpected = false;
      }
    }
    return false;
  }

 private:
  // Two lines at a time from the first line of the text, both trimmed of blanks; false at the end
  // of the text. A last code line without its value line is dropped.
  bool ReadGroupPair(std::string_view& code, std::string_view& value) {
    if (!lines_.HasNext()) return false;
    code = TrimBlanks(lines_.Next());
    if (!lines_.HasNext()) return false;
    value = TrimBlanks(lines_.Next());
    return true;
  }

  // The next pair whose code text is numeric; pairs with other code texts are skipped whole.
  bool NextPair(std::int32_t& code, std::string_view& value) {
    std::string_view codeText;
    while (ReadGroupPair(codeText, value)) {
      if (const auto number = Functions::LongValue(codeText)) {
        code = *number;
        return true;
      }
    }
    return false;
  }

  // Passes over pairs up to and including "0 <keyword>".
  void SkipPast(std::string_view keyword) {
    std::int32_t code = 0;
    std::string_view value;
    while (NextPair(code, value))
      if (code == 0 && IsKeyword(value, keyword)) return;
  }

  void SkipHeaderSection() { SkipPast("ENDSEC"); }
  void SkipBlocksSection() { SkipPast("ENDSEC"); }
  void SkipTable() { SkipPast("ENDTAB"); }

  void ReadTablesSection() {
    bool tableNameExpected = false;
    std::int32_t code = 0;
    std::string_view value;
    while (NextPair(code, value)) {
      if (code == 0) {
        if (IsKeyword(value, "ENDSEC")) return;
        if (IsKeyword(value, "TABLE")) tableNameExpected = true;
        else if (IsKeyword(value, "ENDTAB")) tableNameExpected = false;
      } else if (code == 2 && tableNameExpected) {
        if (IsKeyword(value, "LAYER")) ReadLayerTable();
        else if (IsKeyword(value, "LTYPE")) SkipTable();
        tableNameExpected = false;
      }
    }
  }

  void ReadLayerTable() {
    std::shared_ptr<DxfLayer> layer;
    std::int32_t code = 0;
    std::string_view value;
    while (NextPair(code, value)) {
      if (code == 0) {
        if (IsKeyword(value, "LAYER")) layer = layers_.Add(L"");
        else if (IsKeyword(value, "ENDTAB")) return;
        continue;
      }
      if (!layer) continue;  // the table's own groups before its first entry
      switch (code) {
        case 2: layer->SetName(platform::text::ansi_to_wide(value)); break;
        case 5: layer->SetHandle(platform::text::ansi_to_wide(value)); break;
        case 62:
          if (const auto number = Functions::LongValue(value)) layer->SetColorNumber(*number);
          break;
        case 70:
          if (const auto number = Functions::LongValue(value)) layer->SetFlags(*number);
          break;
        default: break;
      }
    }
  }

  void ReadEntitiesSection() {
    LayerLookup layerLookup(layers_);
    IDxfEntity* entity = nullptr;
    bool negativeRadius = false;  // the current ARC's group 40 was negative
    std::int32_t code = 0;
    std::string_view value;
    while (NextPair(code, value)) {
      if (code == 0) {
        if (IsKeyword(value, "ENDSEC")) return;
        const auto type = EntityTypeNamed(value);
        entity = type ? entities_.Add(*type).get() : nullptr;
        if (type == DxfEntityType::arc) negativeRadius = false;
      } else if (entity && code == 8) {
        if (const auto& layer = layerLookup.Find(value)) entity->SetLayer(layer);
      } else if (entity) {
        ApplyGroup(*entity, code, value, negativeRadius);
      }
    }
  }

  // One group of an entity, by the entity's type; groups a type does not use are ignored and their
  // values not read.
  void ApplyGroup(IDxfEntity& entity, std::int32_t code, std::string_view value, bool& negativeRadius) {
    if (code == 210 || code == 220 || code == 230) {
      SetCoordinate(*entity.Normal(), code, Real(value));
      return;
    }
    switch (entity.EntityType()) {
      case DxfEntityType::Point:
        if (code == 10 || code == 20 || code == 30)
          SetCoordinate(*static_cast<DxfPoint&>(entity).Point(), code, Real(value));
        break;
      case DxfEntityType::line: {
        auto& line = static_cast<DxfLine&>(entity);
        if (code == 10 || code == 20 || code == 30) SetCoordinate(*line.StartPoint(), code, Real(value));
        else if (code == 11 || code == 21 || code == 31) SetCoordinate(*line.EndPoint(), code, Real(value));
        break;
      }
      case DxfEntityType::arc:
      case DxfEntityType::Circle: {
        auto& centred = static_cast<DxfCentredEntity&>(entity);
        if (code == 10 || code == 20 || code == 30) {
          SetCoordinate(*centred.CenterPoint(), code, Real(value));
        } else if (code == 38) {
          centred.CenterPoint()->SetZ(Real(value));
        } else if (code == 40) {
          const double radius = Real(value);
          centred.SetRadius(radius);
          if (radius < 0 && entity.EntityType() == DxfEntityType::arc) negativeRadius = true;
        } else if ((code == 50 || code == 51) && entity.EntityType() == DxfEntityType::arc) {
          // A negative radius in the file mirrors the arc: its angles turn by half a circle.
          const double angle = negativeRadius ? Finite(Real(value) + 180) : Real(value);
          auto& arc = static_cast<DxfArc&>(entity);
          if (code == 50) arc.SetStartAngle(angle);
          else arc.SetEndAngle(angle);
        }
        break;
      }
    }
  }

  // A real value of an entity; one that is no number reads as 0 and is remembered.
  double Real(std::string_view value) {
    const auto number = Functions::RealValue(value);
    if (!number) noNumber_ = true;
    return number.value_or(0);
  }

  DxfLines lines_;
  DxfLayers& layers_;
  DxfEntities& entities_;
  bool noNumber_ = false;  // an entity's coordinate, radius, angle or direction was no number
};

}  // namespace

bool ReadDxfText(std::string_view text, DxfLayers& layers, DxfEntities& entities) {
  return DxfTextReader(text, layers, entities).read();
}

}  // namespace shapeload
