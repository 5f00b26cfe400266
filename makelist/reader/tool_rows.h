#pragma once
// The tool rows of one read: each tool line of the file becomes a row of ToolList in the list that
// the main window saved, unless its tool is in the list already or unknown to the database; those
// tools are collected for the report. A row that its list cannot number, or a value that its column
// cannot take, throws tool_list_refused.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "makelist/core/program_state.h"
#include "makelist/database/tool_list_queries.h"
#include "makelist/reader/tool_list_file.h"

namespace makelist {

// The tools of one read that were not added, listed for the report.
struct skipped_tools {
  std::wstring text;
  int count = 0;

  void add(const std::wstring& entry);
};

class tool_rows {
 public:
  explicit tool_rows(program_state& state);

  // The line is the file's line of that number (from 1).
  void add_line(std::wstring_view line, std::size_t line_number);

  skipped_tools already_in_list;
  skipped_tools not_found;

 private:
  // The column takes the value converted to its type; the field is where the line holds it.
  void put(std::wstring_view column, const std::wstring& value, std::size_t line_number, tool_field field);
  // The same, but an empty field leaves the column as it is.
  void put_unless_empty(std::wstring_view column, const std::wstring& value, std::size_t line_number, tool_field field);

  program_state& state_;
  Database& db_;
  _variant_t list_nr_;
  RecordsetPtr rows_;
  std::int32_t position_;
  bool station_and_orientation_;
};

}  // namespace makelist
