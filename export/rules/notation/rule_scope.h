#pragma once
// What a rule sees while it is evaluated: the current record and the scope it was built in (the
// export definitions object and the field's own table). Leaves reach tables, variables, logs and
// warnings only through these functions, so the node templates need not see the whole object.
#include <string>

#include "export/rules/current_record.h"
#include "export/rules/notation/values.h"
#include "platform/logging/logging.h"

namespace qmesprit {
class export_definitions;
class export_field_table;
}  // namespace qmesprit

namespace qmesprit::rules {

// The tables as rules name them; `self` is the table of the field whose rule is evaluated.
enum class table_label { self, tool, toolcheck, geomcheck, kb, component, influence, holdergeom };

// The members of the export definitions object that rules read (and the scratch variables, which
// they also write).
enum class variable_id { tooltype, style, mode, unknownstyle, scratch1, scratch2 };

struct rule_scope {
  export_definitions* definitions = nullptr;
  export_field_table* home = nullptr;
};

struct eval_context {
  const current_record& fields;
  const rule_scope& scope;
};

namespace details {

export_field_table& table_of(const eval_context& context, table_label label);
// {table:Name}: the field's value for the table's tool type. A field of the rule's own table that
// is not ready is a fault of the rules and raises result_not_ready; one of another table was left
// without a value by the tool's components, which rejects the tool (tool_error).
variant field_value(const eval_context& context, table_label label, const std::string& name);
// ready{table:Name}
bool field_ready(const eval_context& context, table_label label, const std::string& name);

int integer_variable(const eval_context& context, variable_id id);
bool truth_variable(const eval_context& context, variable_id id);
variant& scratch_variable(const eval_context& context, variable_id id);

platform::logging::log& debug_log(const eval_context& context);
// "tool warning: " and the message in the application log, then the run's warning.
void report_tool_warning(const eval_context& context, const text_t& message);

}  // namespace details
}  // namespace qmesprit::rules
