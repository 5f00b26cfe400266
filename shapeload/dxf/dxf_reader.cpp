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

// Section, table and entity names and the other keywords match whatever their letter case.
bool is_keyword(std::string_view value, std::string_view keyword) { return platform::text::iequals(value, keyword); }

std::optional<dxf_entity_type> entity_type_named(std::string_view value) {
  if (is_keyword(value, "LINE")) return dxf_entity_type::line;
  if (is_keyword(value, "ARC")) return dxf_entity_type::arc;
  if (is_keyword(value, "POINT")) return dxf_entity_type::point;
  if (is_keyword(value, "CIRCLE")) return dxf_entity_type::circle;
  return std::nullopt;
}

// Sets one coordinate of a point or vector by the tens digit of its group code (10, 20, 30; 11, 21,
// 31; 210, 220, 230): 1 → X, 2 → Y, 3 → Z.
template <class xyz_type>
void set_coordinate(xyz_type& target, std::int32_t code, double value) {
  switch (code / 10 % 10) {
    case 1: target.set_x(value); break;
    case 2: target.set_y(value); break;
    default: target.set_z(value); break;
  }
}

// Resolves the layer names of group 8 in the ENTITIES section. The layer table does not change
// while that section is read, so the last answer is kept for the next entity on the same layer.
class layer_lookup {
 public:
  explicit layer_lookup(const DxfLayers& layers) : layers_(layers) {}
  const std::shared_ptr<DxfLayer>& find(std::string_view name) {
    if (!valid_ || name != last_name_) {
      last_name_.assign(name);
      last_layer_ = layers_.GetLayer(platform::text::ansi_to_wide(name));
      valid_ = true;
    }
    return last_layer_;
  }

 private:
  const DxfLayers& layers_;
  bool valid_ = false;
  std::string last_name_;
  std::shared_ptr<DxfLayer> last_layer_;
};

class dxf_text_reader {
 public:
  dxf_text_reader(std::string_view text, DxfLayers& layers, DxfEntities& entities)
      : lines_(text), layers_(layers), entities_(entities) {}

  // The section loop: "0 SECTION" makes a section name expected, and a group 2 naming one of the
  // four known sections then starts it. Any other name keeps the expectation, so a later group 2
  // naming a known section, even inside the unknown one, starts that section. True when "0 EOF"
  // ended the reading; a text read to its EOF that held an entity value that is no number raises
  // TypeMismatch then, and a text cut short stays one that ended early.
  bool read() {
    bool name_expected = false;
    std::int32_t code = 0;
    std::string_view value;
    while (next_pair(code, value)) {
      if (code == 0) {
        if (is_keyword(value, "SECTION")) name_expected = true;
        else if (is_keyword(value, "EOF")) {
          if (no_number_) throw dxf_error(platform::run_time_error::type_mismatch);
          return true;
        }
      } else if (code == 2 && name_expected) {
        if (is_keyword(value, "HEADER")) SkipHeaderSection();
        else if (is_keyword(value, "TABLES")) ReadTablesSection();
        else if (is_keyword(value, "BLOCKS")) SkipBlocksSection();
        else if (is_keyword(value, "ENTITIES")) ReadEntitiesSection();
        else continue;
        name_expected = false;
      }
    }
    return false;
  }

 private:
  // Two lines at a time from the first line of the text, both trimmed of blanks; false at the end
  // of the text. A last code line without its value line is dropped.
  bool ReadGroupPair(std::string_view& code, std::string_view& value) {
    if (!lines_.has_next()) return false;
    code = platform::text::trim_spaces(lines_.next());
    if (!lines_.has_next()) return false;
    value = platform::text::trim_spaces(lines_.next());
    return true;
  }

  // The next pair whose code text is numeric; pairs with other code texts are skipped whole.
  bool next_pair(std::int32_t& code, std::string_view& value) {
    std::string_view code_text;
    while (ReadGroupPair(code_text, value)) {
      if (const auto number = Functions::long_value(code_text)) {
        code = *number;
        return true;
      }
    }
    return false;
  }

  // Passes over pairs up to and including "0 <keyword>".
  void skip_past(std::string_view keyword) {
    std::int32_t code = 0;
    std::string_view value;
    while (next_pair(code, value))
      if (code == 0 && is_keyword(value, keyword)) return;
  }

  void SkipHeaderSection() { skip_past("ENDSEC"); }
  void SkipBlocksSection() { skip_past("ENDSEC"); }
  void SkipTable() { skip_past("ENDTAB"); }

  void ReadTablesSection() {
    bool table_name_expected = false;
    std::int32_t code = 0;
    std::string_view value;
    while (next_pair(code, value)) {
      if (code == 0) {
        if (is_keyword(value, "ENDSEC")) return;
        if (is_keyword(value, "TABLE")) table_name_expected = true;
        else if (is_keyword(value, "ENDTAB")) table_name_expected = false;
      } else if (code == 2 && table_name_expected) {
        if (is_keyword(value, "LAYER")) ReadLayerTable();
        else if (is_keyword(value, "LTYPE")) SkipTable();
        table_name_expected = false;
      }
    }
  }

  void ReadLayerTable() {
    std::shared_ptr<DxfLayer> layer;
    std::int32_t code = 0;
    std::string_view value;
    while (next_pair(code, value)) {
      if (code == 0) {
        if (is_keyword(value, "LAYER")) layer = layers_.Add(L"");
        else if (is_keyword(value, "ENDTAB")) return;
        continue;
      }
      if (!layer) continue;  // the table's own groups before its first entry
      switch (code) {
        case 2: layer->set_name(platform::text::ansi_to_wide(value)); break;
        case 5: layer->set_handle(platform::text::ansi_to_wide(value)); break;
        case 62:
          if (const auto number = Functions::long_value(value)) layer->set_color_number(*number);
          break;
        case 70:
          if (const auto number = Functions::long_value(value)) layer->set_flags(*number);
          break;
        default: break;
      }
    }
  }

  void ReadEntitiesSection() {
    layer_lookup lookup(layers_);
    IDxfEntity* entity = nullptr;
    bool negative_radius = false;  // the current ARC's group 40 was negative
    std::int32_t code = 0;
    std::string_view value;
    while (next_pair(code, value)) {
      if (code == 0) {
        if (is_keyword(value, "ENDSEC")) return;
        const auto type = entity_type_named(value);
        entity = type ? entities_.Add(*type).get() : nullptr;
        if (type == dxf_entity_type::arc) negative_radius = false;
      } else if (entity && code == 8) {
        if (const auto& layer = lookup.find(value)) entity->set_layer(layer);
      } else if (entity) {
        apply_group(*entity, code, value, negative_radius);
      }
    }
  }

  // One group of an entity, by the entity's type; groups a type does not use are ignored and their
  // values not read.
  void apply_group(IDxfEntity& entity, std::int32_t code, std::string_view value, bool& negative_radius) {
    if (code == 210 || code == 220 || code == 230) {
      set_coordinate(*entity.Normal(), code, real(value));
      return;
    }
    switch (entity.EntityType()) {
      case dxf_entity_type::point:
        if (code == 10 || code == 20 || code == 30)
          set_coordinate(*static_cast<DxfPoint&>(entity).Point(), code, real(value));
        break;
      case dxf_entity_type::line: {
        auto& line = static_cast<DxfLine&>(entity);
        if (code == 10 || code == 20 || code == 30) set_coordinate(*line.StartPoint(), code, real(value));
        else if (code == 11 || code == 21 || code == 31) set_coordinate(*line.EndPoint(), code, real(value));
        break;
      }
      case dxf_entity_type::arc:
      case dxf_entity_type::circle: {
        auto& centred = static_cast<dxf_centred_entity&>(entity);
        if (code == 10 || code == 20 || code == 30) {
          set_coordinate(*centred.CenterPoint(), code, real(value));
        } else if (code == 38) {
          centred.CenterPoint()->set_z(real(value));
        } else if (code == 40) {
          const double radius = real(value);
          centred.set_radius(radius);
          if (radius < 0 && entity.EntityType() == dxf_entity_type::arc) negative_radius = true;
        } else if ((code == 50 || code == 51) && entity.EntityType() == dxf_entity_type::arc) {
          // A negative radius in the file mirrors the arc: its angles turn by half a circle.
          const double angle = negative_radius ? finite(real(value) + 180) : real(value);
          auto& arc = static_cast<DxfArc&>(entity);
          if (code == 50) arc.set_start_angle(angle);
          else arc.set_end_angle(angle);
        }
        break;
      }
    }
  }

  // A real value of an entity; one that is no number reads as 0 and is remembered.
  double real(std::string_view value) {
    const auto number = Functions::real_value(value);
    if (!number) no_number_ = true;
    return number.value_or(0);
  }

  dxf_lines lines_;
  DxfLayers& layers_;
  DxfEntities& entities_;
  bool no_number_ = false;  // an entity's coordinate, radius, angle or direction was no number
};

}  // namespace

bool read_dxf_text(std::string_view text, DxfLayers& layers, DxfEntities& entities) {
  return dxf_text_reader(text, layers, entities).read();
}

}  // namespace shapeload
