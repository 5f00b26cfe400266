#pragma once
// The tool rows of one read: each tool line of the file becomes a row of ToolList in the list that
// the main window saved, unless its tool is in the list already or unknown to the database; those
// tools are collected for the report.
#include <cstdint>
#include <string>
#include <string_view>

#include "makelist/core/program_state.h"
#include "makelist/database/tool_list_queries.h"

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

  void add_line(std::wstring_view line);

  skipped_tools already_in_list;
  skipped_tools not_found;

 private:
  void put_unless_empty(std::wstring_view column, const std::wstring& value);

  program_state& state_;
  Database& db_;
  _variant_t list_nr_;
  RecordsetPtr rows_;
  std::int32_t position_;
  bool station_and_orientation_;
};

}  // namespace makelist
