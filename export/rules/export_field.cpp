/*
 * Computes export field values. A field picks the first alternative whose tool-type condition
 * holds, else its default, and the chosen definition computes and caches its value on a record.
 * prepare is the run's entry point: it turns data conversion failures into a tool_error that
 * rejects only the current tool. reset clears the caches between tools. checked_field_value is how
 * writers and rules read a value; it raises result_not_ready with the field's name when the value
 * is absent.
 */
#include "export/rules/export_field.h"

#include "export/rules/exceptions.h"
#include "export/rules/rule_messages.h"
#include "export/rules/variant_text.h"
#include "foundation/errors/error_text.h"
#include "platform/text/text.h"

namespace qmesprit {
namespace {

// Conversions that fail on a value of the tool's data, not on a fault of the program.
bool is_data_conversion_failure(const platform::_com_error& error) {
  // Type mismatch, overflow and division by zero are what a variant conversion raises on bad data,
  // such as a text where a number is needed. Any other HRESULT counts as a program fault.
  const platform::HRESULT hr = error.Error();
  return hr == platform::DISP_E_TYPEMISMATCH || hr == platform::DISP_E_OVERFLOW || hr == platform::DISP_E_DIVBYZERO;
}

}  // namespace

bool value_definition::compute(const current_record& record) {
  // A cached value counts as ready unless the definition is marked to recompute on every record.
  if (ready_ && !recompute_) return true;
  // Without an expression there is nothing to compute. ready() counts such a definition as ready,
  // and value() yields the empty variant.
  if (!value_expression_) return true;
  // A failing precondition keeps the previous state. A definition computed earlier stays ready
  // with its old value; one never computed stays not ready, so a later record may still fill it.
  if (precondition_ && !precondition_(record).to_bool()) return ready_;
  value_ = value_expression_(record);
  ready_ = true;
  return true;
}

const platform::_variant_t& value_definition::value() const {
  // The name is empty because a definition does not know its field. checked_field_value raises
  // with the name before reaching here.
  if (!ready()) throw result_not_ready(std::string());
  return value_;
}

void export_field::add_alternative(tool_type_condition condition, value_definition definition) {
  alternatives_.push_back({std::move(condition), std::move(definition)});
  // current_ points at the newest alternative, so the builder's next
  // mark_recompute_on_every_record lands on it.
  current_ = alternatives_.size() - 1;
}

void export_field::replace_default_definition(value_definition definition) {
  default_ = std::move(definition);
  current_ = current_is_default;
}

value_definition& export_field::current_definition() {
  return current_ == current_is_default ? default_ : alternatives_[current_].definition;
}

void export_field::mark_recompute_on_every_record() { current_definition().mark_recompute_on_every_record(); }

int export_field::selected_alternative(int tool_type) const {
  // The order of addition decides. With the conditions "type < 10" and then "type == 5", type 5
  // selects index 0.
  for (std::size_t i = 0; i < alternatives_.size(); ++i)
    if (alternatives_[i].condition(tool_type)) return static_cast<int>(i);
  return -1;
}

// One body serves both the const and the non-const select_definition. auto& carries the field's
// constness through to the definition.
template <class field_type>
auto& export_field::selected(field_type& field, int tool_type) {
  const int index = field.selected_alternative(tool_type);
  return index < 0 ? field.default_ : field.alternatives_[static_cast<std::size_t>(index)].definition;
}

const value_definition& export_field::select_definition(int tool_type) const { return selected(*this, tool_type); }

value_definition& export_field::select_definition(int tool_type) { return selected(*this, tool_type); }

bool export_field::prepare(int tool_type, const current_record& record, platform::logging::log& debug_log) {
  value_definition& definition = select_definition(tool_type);
  // Taken before compute, since compute sets the ready flag. A definition with no expression, or
  // one that is cached and not recomputed, is not due and logs nothing.
  const bool due = (!definition.ready() && definition.has_value_expression()) || definition.recompute_on_every_record();
  bool ready = false;
  try {
    ready = definition.compute(record);
  } catch (const platform::_com_error& error) {
    // Other HRESULTs are rethrown unchanged, so they end the run instead of skipping the tool.
    if (!is_data_conversion_failure(error)) throw;
    throw tool_error(format_rule_message(
        "err_field_conversion", {platform::text::ansi_to_wide(name_), ucl::errors::com_error_text(error, L"")}));
  }
  if (due) {
    if (auto line = debug_log.line()) {
      // clang-format off
      if (ready)
        line << "    Prepared node " << name_ << ": " << variant_text_of{definition.value()};
      else
        line << "    Node " << name_ << " not prepared this time";
      // clang-format on
    }
  }
  return ready;
}

// Every alternative is cleared, not only the selected one, because the next tool type may select a
// different one.
void export_field::reset() noexcept {
  default_.reset();
  for (field_alternative& alternative : alternatives_) alternative.definition.reset();
}

const platform::_variant_t& checked_field_value(const export_field& field, int tool_type,
                                                platform::logging::log& debug_log) {
  const value_definition& definition = field.select_definition(tool_type);
  // Here the field's name is known, so the error carries it, unlike the error from
  // value_definition::value.
  if (!definition.ready()) {
    if (auto line = debug_log.line()) line << "Error: value not ready for " << field.name();
    throw result_not_ready(field.name());
  }
  return definition.value();
}

}  // namespace qmesprit
