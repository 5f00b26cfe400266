#pragma once
// The builders of the seven export tables, one function per group of fields. Each writes the rows
// of its rule table, one builder call per row, in the order of the rule table.
#include "export/rules/tables/table_builder.h"

namespace qmesprit::rules {

// The pi of the rules' conversions from degrees to radians, the value the exchange files are
// computed with: slightly larger than the true value, which shows in a few results (a tip of "-0.0000").
inline constexpr double rules_pi = 3.14159265359;

void add_identity_columns(table_builder& b);         // columns 1-21
void add_dimension_columns(table_builder& b);        // columns 22-42
void add_holder_columns(table_builder& b);           // columns 43-58
void add_insert_columns(table_builder& b);           // columns 59-75
void add_turning_columns(table_builder& b);          // columns 76-85
void add_turret_columns(table_builder& b);           // columns 86-103
void add_shape_extension_columns(table_builder& b);  // columns 104-127
void add_component_fields(table_builder& b);
void add_influence_fields(table_builder& b);
void add_holder_geometry_fields(table_builder& b);
void add_tool_check_fields(table_builder& b);
void add_geometry_check_fields(table_builder& b);
void add_kb_integration_fields(table_builder& b);

}  // namespace qmesprit::rules
