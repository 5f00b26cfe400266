/*
 * Keeps a table's fields in a vector, for column order, and a name-to-index map, for lookup.
 * prepare and reset run across all fields with the table's tool type. The free functions are the
 * checked lookups: a missing name raises unknown_export_field, and a value not yet ready raises
 * result_not_ready.
 */
#include "export/rules/export_field_table.h"

#include <stdexcept>
#include <utility>

#include "export/rules/exceptions.h"

namespace qmesprit {

export_field& export_field_table::insert(export_field field) {
  // Checked before anything is appended, so a duplicate leaves both the vector and the index
  // unchanged.
  if (index_.contains(field.name()))
    throw std::invalid_argument("the export field " + field.name() + " is defined twice");
  // The index stores a position, not a pointer, because emplace_back may move the vector's
  // elements.
  index_.emplace(field.name(), fields_.size());
  return fields_.emplace_back(std::move(field));
}

const export_field* export_field_table::find(std::string_view name) const {
  const auto found = index_.find(name);
  return found == index_.end() ? nullptr : &fields_[found->second];
}

export_field* export_field_table::find(std::string_view name) {
  // The non-const overload reuses the const lookup. The cast only gives back the access the caller
  // already has to this non-const table.
  return const_cast<export_field*>(std::as_const(*this).find(name));
}

void export_field_table::prepare(const current_record& record) {
  for (export_field& field : fields_) field.prepare(tool_type_, record, *debug_log_);
}

void export_field_table::reset(int tool_type) {
  // A zero keeps the current type. write_kb_record uses this to clear the cutting-data fields
  // between records without changing the tool type.
  if (tool_type != 0) tool_type_ = tool_type;
  for (export_field& field : fields_) field.reset();
}

export_field& find_export_field(export_field_table& table, std::string_view name) {
  if (export_field* field = table.find(name)) return *field;
  throw unknown_export_field(std::string(name));
}

const export_field& find_export_field(const export_field_table& table, std::string_view name) {
  if (const export_field* field = table.find(name)) return *field;
  throw unknown_export_field(std::string(name));
}

platform::_variant_t export_field_value(const export_field_table& table, std::string_view name) {
  return checked_field_value(find_export_field(table, name), table.tool_type(), table.debug_log());
}

}  // namespace qmesprit
