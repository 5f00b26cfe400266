#pragma once
// Writes the rows of a rule table into an export table, one call per row, in the order in which
// the fields and their definitions are built:
//
//   b.field("NamingPos", when(bool_(col("NameGiving"))), col("Pos"));  // new field, row "all"
//   b.field("HolderPos", none);                                        // "all" without a value
//   b.alt(types{15, 16, 17}, when(ready(self["CuttingPos"])), col("Pos"));  // alternative
//   b.replace_default(when(...), col("DMC"));   // the field's default replaced as a whole
//   b.recompute_on_every_record();              // flag of the definition written last
//
// The value of a row is an expression of the notation (or a plain number or text); `none` is a
// definition without a value: ready at once, with the empty value.
#include <stdexcept>
#include <string>
#include <utility>

#include "export/rules/export_definitions.h"
#include "export/rules/notation/notation.h"
#include "export/rules/tool_types.h"

namespace qmesprit::rules {

using types = tool_types;

struct none_t {};
inline constexpr none_t none{};

template <class n_type>
struct precondition {
  n_type node;
};

template <rule_node n_type>
precondition<std::remove_cvref_t<n_type>> when(n_type&& node) {
  return {std::forward<n_type>(node)};
}

// The stored root of a rule: evaluates the tree on the record within its scope and turns the
// value into the field's variant.
template <class n_type>
record_function make_rule(n_type node, rule_scope scope) {
  return [node = std::move(node), scope](const current_record& record) {
    const eval_context context{record, scope};
    return convert<variant>(node.eval(context));
  };
}

class table_builder {
 public:
  table_builder(export_definitions& definitions, export_field_table& home)
      : scope_{&definitions, &home}, table_(home) {}

  template <class v_type>
  table_builder& field(std::string name, v_type&& value) {
    return add_field(std::move(name), definition(std::forward<v_type>(value)));
  }
  template <class p_type, class v_type>
  table_builder& field(std::string name, const precondition<p_type>& condition, v_type&& value) {
    return add_field(std::move(name), definition(condition, std::forward<v_type>(value)));
  }

  template <class v_type>
  table_builder& alt(tool_types condition, v_type&& value) {
    current().add_alternative(condition, definition(std::forward<v_type>(value)));
    return *this;
  }
  template <class p_type, class v_type>
  table_builder& alt(tool_types condition, const precondition<p_type>& precondition, v_type&& value) {
    current().add_alternative(condition, definition(precondition, std::forward<v_type>(value)));
    return *this;
  }

  template <class v_type>
  table_builder& replace_default(v_type&& value) {
    current().replace_default_definition(definition(std::forward<v_type>(value)));
    return *this;
  }
  template <class p_type, class v_type>
  table_builder& replace_default(const precondition<p_type>& condition, v_type&& value) {
    current().replace_default_definition(definition(condition, std::forward<v_type>(value)));
    return *this;
  }

  table_builder& recompute_on_every_record() {
    current().mark_recompute_on_every_record();
    return *this;
  }

  const rule_scope& scope() const noexcept { return scope_; }

 private:
  table_builder& add_field(std::string name, value_definition definition) {
    current_name_ = name;
    table_.insert(export_field(std::move(name), std::move(definition)));
    return *this;
  }

  export_field& current() {
    if (current_name_.empty()) throw std::logic_error("a rule row needs its field first");
    return find_export_field(table_, current_name_);
  }

  value_definition definition(none_t) const { return value_definition(); }
  template <rule_operand v_type>
  value_definition definition(v_type&& value) const {
    return value_definition(make_rule(lift(std::forward<v_type>(value)), scope_));
  }
  template <class p_type, rule_operand v_type>
  value_definition definition(const precondition<p_type>& condition, v_type&& value) const {
    return value_definition(make_rule(lift(std::forward<v_type>(value)), scope_), make_rule(condition.node, scope_));
  }

  rule_scope scope_;
  export_field_table& table_;
  std::string current_name_;
};

}  // namespace qmesprit::rules
