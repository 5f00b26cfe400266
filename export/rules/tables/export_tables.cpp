// The system's seven export tables, built group by group in column order, then checked against
// the column lists that the files' reader relies on.
#include "export/rules/tables/export_tables.h"

#include <algorithm>
#include <stdexcept>

#include "export/rules/export_columns.h"

namespace qmesprit {
namespace {

// Compares the built table's fields with the column list by count and then by name, pair by pair,
// and throws std::logic_error naming the table when they differ. A missing, extra, renamed or
// moved field therefore stops the build rather than shifting the values under other headings.
template <std::size_t N>
void check_columns(const export_field_table& table, const std::array<std::string_view, N>& columns, const char* what) {
  const auto& fields = table.fields();
  const bool same = fields.size() == N && std::equal(columns.begin(), columns.end(), fields.begin(),
                                                     [](std::string_view c, const export_field& f) { return c == f.name(); });
  if (!same) throw std::logic_error(std::string("the fields of the ") + what + " are not its columns in order");
}

}  // namespace

// The tool file's groups are added in their column order (1-21, 22-42 … 104-127), because
// check_columns requires names in exactly that order. Only the tool file and the cutting-data
// table are checked; the other five tables get no column check here.
void export_definitions::build_system_tables(export_definitions& d) {
  using namespace rules;
  table_builder tool_file(d, d.tool_file_fields);
  add_identity_columns(tool_file);
  add_dimension_columns(tool_file);
  add_holder_columns(tool_file);
  add_insert_columns(tool_file);
  add_turning_columns(tool_file);
  add_turret_columns(tool_file);
  add_shape_extension_columns(tool_file);
  check_columns(d.tool_file_fields, tool_file_columns, "tool file");

  table_builder tool_check(d, d.tool_check_fields);
  add_tool_check_fields(tool_check);
  table_builder geometry_check(d, d.geometry_check_fields);
  add_geometry_check_fields(geometry_check);

  table_builder kb(d, d.kb_integration_fields);
  add_kb_integration_fields(kb);
  check_columns(d.kb_integration_fields, kb_integration_columns, "cutting-data file");

  table_builder component(d, d.component_fields);
  add_component_fields(component);
  table_builder influence(d, d.influence_fields);
  add_influence_fields(influence);
  table_builder holder_geometry(d, d.holder_geometry_fields);
  add_holder_geometry_fields(holder_geometry);
}

}  // namespace qmesprit
