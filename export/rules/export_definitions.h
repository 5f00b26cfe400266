#pragma once
// The rule object of one export run: the seven export tables with their fields and rules, the
// run's settings that rules read, and the state of the tool being exported. The export run builds
// it once and drives it tool by tool:
//
//   set_tool_type_text(type text)            for each tool
//   prepare_component_right_to_left(record)  for each component, highest position first
//   prepare_component_left_to_right(record)  for each component, lowest position first
//   prepare_tool_tables(tool record)
//   write_export_row(definitions, tool_file_fields, tool file)
//   write_kb_record(definitions, record, cutting-data file)  for each cutting-data record
//
// The two writes are the writer's (export_writer.h), which stands on this object. The tables'
// fields and rules come from the caller: the system's seven tables are rules::build_system_tables
// (tables/system_tables.h). A rule that rejects the tool raises tool_error out of these calls; the
// run skips the tool.
#include <array>
#include <functional>
#include <string>

#include "export/rules/current_record.h"
#include "export/rules/export_field_table.h"
#include "export/rules/rule_services.h"

namespace qmesprit {

// The settings that the export run hands over.
struct export_run_settings {
  int run_mode = 1;  // 1 one tool, 2 a tool list, 3 a machine
  bool omit_comments = false;
  int default_tool_type = 1;
};

class export_definitions {
 public:
  // Builds the tables' fields and rules.
  using table_rules = std::function<void(export_definitions&)>;

  export_definitions(const export_run_settings& settings, const rule_services& services, const table_rules& rules);
  // Rules refer to the object's members by address: it stays where it was made.
  export_definitions(const export_definitions&) = delete;
  export_definitions& operator=(const export_definitions&) = delete;

  // --- the tables, in the order in which set_tool_type resets them
  export_file_table tool_file_fields;
  export_field_table tool_check_fields;
  export_field_table geometry_check_fields;
  export_file_table kb_integration_fields;
  export_field_table component_fields;
  export_field_table influence_fields;
  export_field_table holder_geometry_fields;

  // The seven tables in member order, the order in which a new tool type resets them.
  std::array<export_field_table*, 7> tables();

  // --- per tool
  // The tool type, its ESPRIT style and the unknown-style flag; a type without a style is
  // replaced by DefaultToolType (1 when that is 0). Every table is reset with the type, which is
  // the result.
  int set_tool_type(int tool_type);
  // The tool type from the text after "/ES" in the tool's class comment: empty gives 0, a text
  // that is no integer is logged ("Invalid tool type ...") and gives 0. Returns set_tool_type's.
  int set_tool_type_text(const std::wstring& type_text);
  void prepare_component_right_to_left(const current_record& component);
  void prepare_component_left_to_right(const current_record& component);
  // tool_check_fields, tool_file_fields, geometry_check_fields, in this order.
  void prepare_tool_tables(const current_record& tool);

  // --- what rules read
  int tool_type() const noexcept { return tool_type_; }
  int style() const noexcept { return style_; }
  bool unknown_style() const noexcept { return unknown_style_; }
  int run_mode() const noexcept { return settings_.run_mode; }
  bool omit_comments() const noexcept { return settings_.omit_comments; }
  int default_tool_type() const noexcept { return settings_.default_tool_type; }
  platform::_variant_t& scratch1() noexcept { return scratch1_; }
  platform::_variant_t& scratch2() noexcept { return scratch2_; }
  const rule_services& services() const noexcept { return services_; }

 private:
  rule_services services_;
  export_run_settings settings_;
  platform::_variant_t scratch1_;
  platform::_variant_t scratch2_;
  int tool_type_ = 0;
  int style_ = 0;
  bool unknown_style_ = false;
};

}  // namespace qmesprit
