#pragma once
// The fields of one group, in definition order (the column order of the written rows), with their
// index by exact name and the tool type with which they choose their definitions.
#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "export/rules/export_field.h"

namespace qmesprit {

class export_field_table {
 public:
  explicit export_field_table(platform::logging::log& debug_log) : debug_log_(&debug_log) {}
  // Rules refer to their tables by address, so a table stays where it was made.
  export_field_table(const export_field_table&) = delete;
  export_field_table& operator=(const export_field_table&) = delete;
  virtual ~export_field_table() = default;

  // Appends a copy of the field; a name the table already has raises std::invalid_argument.
  export_field& insert(export_field field);

  const std::vector<export_field>& fields() const noexcept { return fields_; }
  // nullptr when the table has no field of exactly that name.
  export_field* find(std::string_view name);
  const export_field* find(std::string_view name) const;

  int tool_type() const noexcept { return tool_type_; }
  platform::logging::log& debug_log() const noexcept { return *debug_log_; }

  // Prepares every field in definition order with the table's tool type.
  void prepare(const current_record& record);
  // A tool type other than 0 becomes the table's; every definition of every field becomes not ready.
  void reset(int tool_type);

 private:
  platform::logging::log* debug_log_;
  std::vector<export_field> fields_;
  std::map<std::string, std::size_t, std::less<>> index_;
  int tool_type_ = 0;
};

// A table written to a file: its header lines come before its first row of the run.
class export_file_table : public export_field_table {
 public:
  export_file_table(platform::logging::log& debug_log, std::string title, std::string version)
      : export_field_table(debug_log), title_(std::move(title)), version_(std::move(version)) {}

  const std::string& title() const noexcept { return title_; }
  const std::string& version() const noexcept { return version_; }
  bool header_written() const noexcept { return header_written_; }
  void mark_header_written() noexcept { header_written_ = true; }

 private:
  std::string title_;
  std::string version_;
  bool header_written_ = false;
};

// The field of exactly that name; unknown_export_field when the table has none.
export_field& find_export_field(export_field_table& table, std::string_view name);
const export_field& find_export_field(const export_field_table& table, std::string_view name);

// The field's value for the table's own tool type (checked_field_value).
platform::_variant_t export_field_value(const export_field_table& table, std::string_view name);

}  // namespace qmesprit
