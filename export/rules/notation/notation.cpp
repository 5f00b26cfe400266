// The parts of the notation that need the whole export definitions object, the logs or the
// platform: kept out of the node templates.
#include "export/rules/notation/notation.h"

#include <cmath>
#include <stdexcept>

#include "export/rules/exceptions.h"
#include "export/rules/export_definitions.h"
#include "export/rules/rule_messages.h"
#include "export/rules/variant_text.h"
#include "platform/logging/utf8.h"
#include "platform/text/text.h"

namespace qmesprit::rules {
namespace details {
namespace {

// Gives the prefix shown in err_field_not_ready. "?" is reached only by a value outside the
// enumerators.
std::string label_name(table_label label) {
  switch (label) {
    case table_label::self: return "self";
    case table_label::tool: return "tool";
    case table_label::toolcheck: return "toolcheck";
    case table_label::geomcheck: return "geomcheck";
    case table_label::kb: return "kb";
    case table_label::component: return "component";
    case table_label::influence: return "influence";
    case table_label::holdergeom: return "holdergeom";
  }
  return "?";
}

// Every table but self and every variable go through here. A scope lacking the object is a fault
// in how the rule was built, so it raises logic_error instead of rejecting the tool.
export_definitions& definitions(const eval_context& context) {
  if (!context.scope.definitions)
    throw std::logic_error("a rule that reads the export definitions was built without them");
  return *context.scope.definitions;
}

}  // namespace

// A null pointer gives the empty text, which text_t treats as the same value as a null text.
text_t widen_literal(const char* text) { return platform::text::ansi_to_wide(text ? text : ""); }

// Null and empty values are missing, and so is a text only when it is empty. Any other type is
// missing when its integer conversion is 0. Under the half-to-even rounding, a real 0.5 is missing
// while 1.5, which becomes 2, is not; a false boolean is missing too.
bool is_missing(const variant& value) {
  switch (value.vt()) {
    case platform::VT_NULL:
    case platform::VT_EMPTY: return true;
    case platform::VT_BSTR: return value.text().empty();
    default: return value.to_int() == 0;
  }
}

// A text first tries the automation conversion to a boolean. When that conversion fails (negative
// result), the text counts as true exactly when it is non-empty, so "abc" is true.
bool truth_or_text(const variant& value) {
  if (value.vt() != platform::VT_BSTR) return value.to_bool();
  variant truth;
  if (value.change_type(platform::VT_BOOL, truth) < 0) return !value.text().empty();
  return truth.to_bool();
}

// self is the field's own table from the scope; every other label is a table of the definitions
// object. The final throw is reached only for a value outside the enumerators.
export_field_table& table_of(const eval_context& context, table_label label) {
  switch (label) {
    case table_label::self:
      if (!context.scope.home) throw std::logic_error("a rule that reads its own table was built without one");
      return *context.scope.home;
    case table_label::tool: return definitions(context).tool_file_fields;
    case table_label::toolcheck: return definitions(context).tool_check_fields;
    case table_label::geomcheck: return definitions(context).geometry_check_fields;
    case table_label::kb: return definitions(context).kb_integration_fields;
    case table_label::component: return definitions(context).component_fields;
    case table_label::influence: return definitions(context).influence_fields;
    case table_label::holdergeom: return definitions(context).holder_geometry_fields;
  }
  throw std::logic_error("a table label names no table");
}

variant field_value(const eval_context& context, table_label label, const std::string& name) {
  export_field_table& table = table_of(context, label);
  try {
    return export_field_value(table, name);
  } catch (const result_not_ready&) {
    // The other tables are complete when a rule reads them: a value missing there is missing
    // from the tool's components, and only this tool can be left out.
    if (&table == context.scope.home) throw;
    // Reading {tool:Diameter} from a tool whose components left it without a value gives
    // "tool:Diameter" as the %1% of the message.
    throw tool_error(
        format_rule_message("err_field_not_ready", {platform::text::ansi_to_wide(label_name(label) + ":" + name)}));
  }
}

bool field_ready(const eval_context& context, table_label label, const std::string& name) {
  export_field_table& table = table_of(context, label);
  // Only checks readiness for the table's own tool type, the same type the value lookup uses; it
  // computes no value.
  return find_export_field(table, name).is_ready(table.tool_type());
}

int integer_variable(const eval_context& context, variable_id id) {
  const export_definitions& d = definitions(context);
  switch (id) {
    case variable_id::tooltype: return d.tool_type();
    case variable_id::style: return d.style();
    case variable_id::mode: return d.run_mode();
    // Only these three ids are integers; asking for another one means the rule used the wrong kind
    // of leaf.
    default: throw std::logic_error("not an integer variable");
  }
}

bool truth_variable(const eval_context& context, variable_id id) {
  if (id != variable_id::unknownstyle) throw std::logic_error("not a truth variable");
  return definitions(context).unknown_style();
}

// Returns a reference into the definitions object, so a rule that writes here changes what later
// rules read from the same variable in that object.
variant& scratch_variable(const eval_context& context, variable_id id) {
  export_definitions& d = definitions(context);
  switch (id) {
    case variable_id::scratch1: return d.scratch1();
    case variable_id::scratch2: return d.scratch2();
    default: throw std::logic_error("not a scratch variable");
  }
}

platform::logging::log& debug_log(const eval_context& context) { return definitions(context).services().debug_log; }

void report_tool_warning(const eval_context& context, const text_t& message) {
  const rule_services& services = definitions(context).services();
  // The log line is written only when the log hands one out; the warning is recorded either way.
  if (auto line = services.app_log.line()) line << "tool warning: " << platform::logging::utf8{message};
  services.warnings.record_tool_warning(message);
}

double absolute(double value) { return std::fabs(value); }
// These take radians, so a rule holding degrees must convert them first.
double sine(double radians) { return std::sin(radians); }
double cosine(double radians) { return std::cos(radians); }
double tangent(double radians) { return std::tan(radians); }

std::wostream& operator<<(std::wostream& out, const real_argument& argument) {
  // The real is wrapped in a variant so that it prints exactly as a variant argument holding the
  // same value.
  write_variant_text(out, variant(argument.value));
  return out;
}

std::wostream& operator<<(std::wostream& out, const variant_argument& argument) {
  write_variant_text(out, argument.value);
  return out;
}

std::shared_ptr<const boost::wformat> parse_pattern(const text_t& pattern, int arguments) {
  // An argument count that the pattern does not fit is raised here with the pattern in the text,
  // before any formatting takes place. The classic locale keeps the number formatting the same
  // whatever locale is in force.
  if (!pattern_fits(pattern, arguments))
    throw std::invalid_argument("the pattern \"" + platform::text::wide_to_ansi(pattern) + "\" does not take " +
                                std::to_string(arguments) + " argument(s)");
  return std::make_shared<const boost::wformat>(pattern, std::locale::classic());
}

text_t localized_pattern(const localized_text& pattern, int arguments) {
  const rule_message& message = find_rule_message(pattern.key);
  // The catalogue's count must equal the count the rule supplies; err_orientation takes exactly 1.
  if (message.arguments != arguments)
    throw std::invalid_argument("the message " + pattern.key + " takes " + std::to_string(message.arguments) +
                                " argument(s), not " + std::to_string(arguments));
  return ucl::i18n::message_pattern(message);
}

void reject_tool(const text_t& message) { throw tool_error(message); }

}  // namespace details

localized_text localized(const char* key) {
  const std::string name(key);
  // The key is copied so the returned text keeps its own key; the first member is left default.
  return {{}, name, ucl::i18n::message_text(find_rule_message(name))};
}

}  // namespace qmesprit::rules
