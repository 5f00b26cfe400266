#pragma once
// One export field: a named value that the export computes for the current tool from the current
// record, by the first of its alternatives whose tool-type condition holds, else by its default
// definition. A definition caches its value until the field's table is reset.
#include <functional>
#include <string>
#include <vector>

#include "export/rules/current_record.h"
#include "platform/com/variant.h"
#include "platform/logging/logging.h"

namespace qmesprit {

// A rule, or a rule's precondition, as stored: the root of its expression tree.
using record_function = std::function<platform::_variant_t(const current_record&)>;
// The condition of an alternative, called with the table's tool type.
using tool_type_condition = std::function<bool(int)>;

class value_definition {
 public:
  // No value expression: the definition counts as ready and yields the empty value.
  value_definition() = default;
  explicit value_definition(record_function value, record_function precondition = {})
      : precondition_(std::move(precondition)), value_expression_(std::move(value)) {}

  bool has_value_expression() const noexcept { return static_cast<bool>(value_expression_); }
  bool ready() const noexcept { return ready_ || !has_value_expression(); }
  bool recompute_on_every_record() const noexcept { return recompute_; }
  void mark_recompute_on_every_record() noexcept { recompute_ = true; }

  // Computes the value on the record unless it is ready and not recomputed on every record, or
  // the precondition does not hold there. The result is whether the definition is ready.
  bool compute(const current_record& record);
  // The cached value; raises result_not_ready (without a field name) when it is not ready.
  const platform::_variant_t& value() const;
  // Not ready any more; the cached value stays but cannot be read until computed again.
  void reset() noexcept { ready_ = false; }

 private:
  record_function precondition_;
  record_function value_expression_;
  platform::_variant_t value_;
  bool ready_ = false;
  bool recompute_ = false;
};

struct field_alternative {
  tool_type_condition condition;
  value_definition definition;
};

class export_field {
 public:
  explicit export_field(std::string name, value_definition default_definition = {})
      : name_(std::move(name)), default_(std::move(default_definition)) {}

  const std::string& name() const noexcept { return name_; }

  // --- building: the builder marks flags on the current definition, which is the default after
  // construction or replacement of the default, else the alternative added last.
  void add_alternative(tool_type_condition condition, value_definition definition);
  void replace_default_definition(value_definition definition);
  void mark_recompute_on_every_record();

  // --- reading the rules back (reports of which rule row a tool went through)
  const value_definition& default_definition() const noexcept { return default_; }
  const std::vector<field_alternative>& alternatives() const noexcept { return alternatives_; }

  // --- use during the run
  // The index of the first alternative whose condition holds for the tool type, or -1 for the
  // default definition.
  int selected_alternative(int tool_type) const;
  const value_definition& select_definition(int tool_type) const;
  value_definition& select_definition(int tool_type);
  // Computes the selected definition on the record, with a debug-log line when it was due. A
  // value of the tool's data that a conversion rejects (a text where a number is needed) rejects
  // the tool with a tool_error; other failures pass unchanged.
  bool prepare(int tool_type, const current_record& record, platform::logging::log& debug_log);
  // Whether the selected definition has a value now; nothing is computed.
  bool is_ready(int tool_type) const { return select_definition(tool_type).ready(); }
  void reset() noexcept;

 private:
  value_definition& current_definition();
  // The first alternative whose condition holds for the tool type, else the default.
  template <class field_type>
  static auto& selected(field_type& field, int tool_type);

  std::string name_;
  value_definition default_;
  std::vector<field_alternative> alternatives_;
  // Index into alternatives_, or none for the default definition.
  static constexpr std::size_t current_is_default = static_cast<std::size_t>(-1);
  std::size_t current_ = current_is_default;
};

// The selected definition's value; when it is not ready, the debug log gets "Error: value not
// ready for " and the name, and result_not_ready is raised.
const platform::_variant_t& checked_field_value(const export_field& field, int tool_type,
                                                platform::logging::log& debug_log);

}  // namespace qmesprit
