// The system's seven export tables, built group by group in column order, then checked against
// the column lists that the files' reader relies on.
#include "export/rules/tables/system_tables.h"

#include <algorithm>
#include <initializer_list>
#include <stdexcept>

#include "export/rules/export_columns.h"
#include "export/rules/tables/export_tables.h"

namespace qmesprit::rules {
namespace {

// Equal only when the table has exactly N fields and the i-th field's name is the i-th column, so
// an extra, a missing or a reordered field each fail the check.
template <std::size_t N>
void check_columns(const export_field_table& table, const std::array<std::string_view, N>& columns, const char* what) {
  const auto& fields = table.fields();
  const bool same =
      fields.size() == N && std::equal(columns.begin(), columns.end(), fields.begin(),
                                       [](std::string_view c, const export_field& f) { return c == f.name(); });
  // The message names the table by `what`, e.g. "the fields of the tool file are not its columns
  // in order".
  if (!same) throw std::logic_error(std::string("the fields of the ") + what + " are not its columns in order");
}

}  // namespace

void build_system_tables(export_definitions& d) {
  using group = void (*)(table_builder&);
  // Each table gets its own builder, and the groups run in the listed order, each appending after
  // the fields of the one before, so the order of the list is the column order of the table.
  const auto build = [&d](export_field_table& table, std::initializer_list<group> groups) {
    table_builder builder(d, table);
    for (group add : groups) add(builder);
  };
  build(d.tool_file_fields, {add_identity_columns, add_dimension_columns, add_holder_columns, add_insert_columns,
                             add_turning_columns, add_turret_columns, add_shape_extension_columns});
  // Checked straight after building, so a group that adds, drops or misorders a field stops the
  // whole build with std::logic_error; only this table and the cutting-data table have column
  // lists to check against.
  check_columns(d.tool_file_fields, tool_file_columns, "tool file");
  build(d.tool_check_fields, {add_tool_check_fields});
  build(d.geometry_check_fields, {add_geometry_check_fields});
  build(d.kb_integration_fields, {add_kb_integration_fields});
  check_columns(d.kb_integration_fields, kb_integration_columns, "cutting-data file");
  build(d.component_fields, {add_component_fields});
  build(d.influence_fields, {add_influence_fields});
  build(d.holder_geometry_fields, {add_holder_geometry_fields});
}

}  // namespace qmesprit::rules
