/*
 * Builds the seven export tables of one run and holds the current tool's type, style and
 * unknown-style flag, which rules read back. The constructor hands the finished object to the
 * caller's rule builder, which fills the tables' fields. set_tool_type then resets every table
 * with the chosen type, and the prepare methods compute the fields of the tables that each kind of
 * record concerns. Holder geometry is prepared only for turning tools, and only on the component
 * whose Pos equals the already computed HolderPos field.
 */
#include "export/rules/export_definitions.h"

#include <array>
#include <boost/lexical_cast.hpp>

#include "export/rules/tool_style.h"
#include "platform/logging/utf8.h"

namespace qmesprit {
namespace {

// The tool file's two header lines. The cutting-data table gets empty ones, so append_header
// writes neither a title nor a version for it.
constexpr const char* tool_file_title = "*------- Quillmark-ESPRIT-Interface File -------";
constexpr const char* tool_file_version = "FileVersion: 2.0";

}  // namespace

export_definitions::export_definitions(const export_run_settings& settings, const rule_services& services,
                                       const table_rules& rules)
    : tool_file_fields(services.debug_log, tool_file_title, tool_file_version),
      tool_check_fields(services.debug_log),
      geometry_check_fields(services.debug_log),
      kb_integration_fields(services.debug_log, "", ""),
      component_fields(services.debug_log),
      influence_fields(services.debug_log),
      holder_geometry_fields(services.debug_log),
      services_(services),
      settings_(settings) {
  // Runs last, after every table and member is initialised, so the builder can take the addresses
  // of the tables and of this object and can read the settings.
  rules(*this);
}

std::array<export_field_table*, 7> export_definitions::tables() {
  return {&tool_file_fields, &tool_check_fields, &geometry_check_fields, &kb_integration_fields,
          &component_fields, &influence_fields,  &holder_geometry_fields};
}

int export_definitions::set_tool_type(int tool_type) {
  tool_type_ = tool_type;
  style_ = tool_style_of(tool_type);
  // Style 0 means tool_style_of knows no style for the type. The flag stays set for the rules even
  // after the type is replaced below.
  unknown_style_ = style_ == 0;
  if (unknown_style_) {
    // For example, a type with style 0 becomes type 5 when DefaultToolType is 5, and type 1 when
    // DefaultToolType is 0.
    tool_type_ = settings_.default_tool_type != 0 ? settings_.default_tool_type : 1;
    style_ = tool_style_of(tool_type_);
  }
  // This also marks every cached field value as not ready, so the new tool's fields are computed
  // afresh.
  for (export_field_table* table : tables()) table->reset(tool_type_);
  return tool_type_;
}

int export_definitions::set_tool_type_text(const std::wstring& type_text) {
  int tool_type = 0;
  if (!type_text.empty()) {
    try {
      // lexical_cast rejects a text that is not wholly an integer, such as "12a". That case is
      // logged and falls back to 0, which then goes through set_tool_type like any other type.
      tool_type = boost::lexical_cast<int>(type_text);
    } catch (const boost::bad_lexical_cast& error) {
      if (auto line = services_.app_log.line())
        line << "Invalid tool type '" << platform::logging::utf8{type_text} << "': " << error.what();
    }
  }
  return set_tool_type(tool_type);
}

void export_definitions::prepare_component_right_to_left(const current_record& component) {
  component_fields.prepare(component);
  // For other tool types the holder geometry table is never prepared here.
  if (!is_turning_tool_type(tool_type_)) return;
  const export_field& holder_pos = find_export_field(component_fields, "HolderPos");
  const int table_type = component_fields.tool_type();
  // HolderPos may depend on a component not yet reached in this pass. Until it is ready, no
  // component can match.
  if (!holder_pos.is_ready(table_type)) return;
  // checked_field_value cannot raise here, because readiness was checked just above with the same
  // table type. With HolderPos 3, only the component at Pos 3 prepares the holder geometry.
  if (read_record_field(L"Pos", component) != checked_field_value(holder_pos, table_type, services_.debug_log)) return;
  if (auto line = services_.debug_log.line()) line << "Reached holder pos, preparing holder data";
  holder_geometry_fields.prepare(component);
}

void export_definitions::prepare_component_left_to_right(const current_record& component) {
  influence_fields.prepare(component);
}

// Tool check fields come first, so tool-file and geometry-check rules that read them find them
// ready. A rule that reads a table prepared later gets result_not_ready.
void export_definitions::prepare_tool_tables(const current_record& tool) {
  tool_check_fields.prepare(tool);
  tool_file_fields.prepare(tool);
  geometry_check_fields.prepare(tool);
}

}  // namespace qmesprit
