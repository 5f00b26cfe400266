#pragma once
// Where values enter a rule: columns of the current record, constants, other export fields, the
// members of the export definitions object, and texts found by a tag.
//
//   col("DMC")                 the column as stored (NULL reads as empty)
//   int_(X) real(X) single(X) text(X) bool_(X)
//                              a column or field value converted to that type
//   bool_or_text(X)            X as a truth value, except that a text that is neither a number
//                              nor True/False (an orientation such as "1V") is true unless empty
//   or_else(col("A"), col("B")), or_else(col("A"), "No machine")
//                              A, or the fallback when A is NULL, empty, "" or converts to the integer 0
//   self["Name"], component["Name"] ...
//                              an export field's current value (self: the rule's own table)
//   ready(component["Name"])   whether that field has a value now; nothing is computed
//   tooltype style mode unknownstyle scratch1 scratch2
//                              members of the export definitions object
//   assign(scratch1, X)        stores X (as a variant) and yields it
//   has("Col")                 whether the record has exactly that column
//   tag("Tool UserID", "/T", "\\/ ")
//                              the text after the tag, up to a separator
//   vconst(1), vconst(2.5), vconst("inch"), empty
//                              constants that are variants (VT_INT, VT_R8, VT_BSTR, VT_EMPTY), so
//                              a choice between them and other variants stays a variant
#include <string>
#include <type_traits>
#include <utility>

#include "export/rules/notation/nodes.h"

namespace qmesprit::rules {

// --- Columns ------------------------------------------------------------------------------------

struct column : node_base {
  using value_type = variant;
  std::wstring name;
  explicit column(std::wstring n) : name(std::move(n)) {}
  variant eval(const eval_context& context) const { return read_record_field(name, context.fields); }
};

inline column col(const char* name) { return column(details::widen_literal(name)); }

namespace details {
// The truth of a value whose column holds numbers or codes: a text that the truth conversion
// rejects is a code, set when it is not empty. Other values convert as bool_ converts them.
bool truth_or_text(const variant& value);

// How a value is read as another type: by the conversion of the rules, or as a truth or a code.
template <class t_type>
struct by_conversion {
  static t_type apply(const variant& value) { return convert<t_type>(value); }
};
struct by_truth_or_code {
  static bool apply(const variant& value) { return truth_or_text(value); }
};
}  // namespace details

template <class t_type, class x_type, class how_type = details::by_conversion<t_type>>
struct converted : node_base {
  using value_type = t_type;
  x_type operand;
  explicit converted(x_type x) : operand(std::move(x)) {}
  t_type eval(const eval_context& context) const { return how_type::apply(operand.eval(context)); }
};

namespace details {
template <class t_type, class how_type = by_conversion<t_type>, class x_type>
auto convert_variant(x_type&& x) {
  static_assert(std::is_same_v<value_of<x_type>, variant>, "only a column or field value is read as another type");
  return converted<t_type, std::remove_cvref_t<x_type>, how_type>(std::forward<x_type>(x));
}
}  // namespace details

template <rule_node x_type>
auto bool_(x_type&& x) {
  return details::convert_variant<bool>(std::forward<x_type>(x));
}
template <rule_node x_type>
auto int_(x_type&& x) {
  return details::convert_variant<int>(std::forward<x_type>(x));
}
template <rule_node x_type>
auto real(x_type&& x) {
  return details::convert_variant<double>(std::forward<x_type>(x));
}
template <rule_node x_type>
auto single(x_type&& x) {
  return details::convert_variant<float>(std::forward<x_type>(x));
}
template <rule_node x_type>
auto text(x_type&& x) {
  return details::convert_variant<text_t>(std::forward<x_type>(x));
}

template <rule_node x_type>
auto bool_or_text(x_type&& x) {
  return details::convert_variant<bool, details::by_truth_or_code>(std::forward<x_type>(x));
}

namespace details {
// A column value that counts as missing for a fallback. A value that does not convert to an
// integer raises the conversion's _com_error.
bool is_missing(const variant& value);
}  // namespace details

template <class f_type>
struct column_or : node_base {
  using value_type = variant;
  column first;
  f_type fallback;
  column_or(column c, f_type f) : first(std::move(c)), fallback(std::move(f)) {}
  variant eval(const eval_context& context) const {
    variant value = first.eval(context);
    if (details::is_missing(value)) return convert<variant>(fallback.eval(context));
    return value;
  }
};

inline column_or<column> or_else(column value, column fallback) { return {std::move(value), std::move(fallback)}; }
inline column_or<constant<text_t>> or_else(column value, const char* fallback) {
  return {std::move(value), lift(fallback)};
}

// --- Export fields ------------------------------------------------------------------------------

struct export_field_functor : node_base {
  using value_type = variant;
  table_label table;
  std::string name;
  export_field_functor(table_label t, std::string n) : table(t), name(std::move(n)) {}
  variant eval(const eval_context& context) const { return details::field_value(context, table, name); }
};

struct export_field_ready : node_base {
  using value_type = bool;
  table_label table;
  std::string name;
  bool eval(const eval_context& context) const { return details::field_ready(context, table, name); }
};

inline export_field_ready ready(const export_field_functor& field) { return {{}, field.table, field.name}; }

struct table_ref {
  table_label label;
  export_field_functor operator[](const char* name) const { return export_field_functor(label, name); }
};

inline constexpr table_ref self{table_label::self};
inline constexpr table_ref tool{table_label::tool};
inline constexpr table_ref toolcheck{table_label::toolcheck};
inline constexpr table_ref geomcheck{table_label::geomcheck};
inline constexpr table_ref kb{table_label::kb};
inline constexpr table_ref component{table_label::component};
inline constexpr table_ref influence{table_label::influence};
inline constexpr table_ref holdergeom{table_label::holdergeom};

// --- Variables of the export definitions object -------------------------------------------------

template <variable_id id>
struct variable : node_base {
  static constexpr bool is_scratch = id == variable_id::scratch1 || id == variable_id::scratch2;
  using value_type =
      std::conditional_t<is_scratch, variant, std::conditional_t<id == variable_id::unknownstyle, bool, int>>;
  value_type eval(const eval_context& context) const {
    if constexpr (is_scratch) return details::scratch_variable(context, id);
    else if constexpr (id == variable_id::unknownstyle) return details::truth_variable(context, id);
    else return details::integer_variable(context, id);
  }
};

inline constexpr variable<variable_id::tooltype> tooltype{};
inline constexpr variable<variable_id::style> style{};
inline constexpr variable<variable_id::mode> mode{};
inline constexpr variable<variable_id::unknownstyle> unknownstyle{};
inline constexpr variable<variable_id::scratch1> scratch1{};
inline constexpr variable<variable_id::scratch2> scratch2{};

template <variable_id id, class x_type>
struct assignment : node_base {
  using value_type = variant;
  x_type value;
  explicit assignment(x_type x) : value(std::move(x)) {}
  variant eval(const eval_context& context) const {
    variant assigned = convert<variant>(value.eval(context));
    variant& target = details::scratch_variable(context, id);
    target = std::move(assigned);
    return target;
  }
};

// scratch1 := X
template <variable_id id, rule_operand x_type>
auto assign(variable<id>, x_type&& x) {
  static_assert(variable<id>::is_scratch, "rules assign only the scratch variables");
  return assignment<id, lifted<x_type>>(lift(std::forward<x_type>(x)));
}

// --- Column tests and tags ----------------------------------------------------------------------

struct column_exists : node_base {
  using value_type = bool;
  std::wstring name;
  bool eval(const eval_context& context) const { return field_exist(name, context.fields); }
};

inline column_exists has(const char* name) { return {{}, details::widen_literal(name)}; }

struct tagged_column : node_base {
  using value_type = text_t;
  tag_lookup_spec spec;
  text_t eval(const eval_context& context) const { return tagged_field_text(spec, context.fields); }
};

inline tagged_column tag(const char* column, const char* tag, const char* separators) {
  return {{}, {details::widen_literal(column), details::widen_literal(tag), details::widen_literal(separators)}};
}

// --- Variant constants --------------------------------------------------------------------------

struct variant_constant : node_base {
  using value_type = variant;
  variant value;
  const variant& eval(const eval_context&) const { return value; }
};

inline variant_constant vconst(int value) { return {{}, convert<variant>(value)}; }
inline variant_constant vconst(double value) { return {{}, variant(value)}; }
inline variant_constant vconst(const char* value) { return {{}, variant(details::widen_literal(value))}; }

struct empty_value : node_base {
  using value_type = variant;
  variant eval(const eval_context&) const { return {}; }
};

inline constexpr empty_value empty{};

}  // namespace qmesprit::rules
