#pragma once
// The statement of the tool search: the filters the user set, as bound values, and the sort.
#include <cstdint>
#include <string>

#include "picker/db/number_format.h"
#include "picker/db/query.h"

namespace qmdb {

struct tool_query_request {
  // Minimum dimensions and tool number as typed; an empty text does not filter.
  std::wstring dmc{};
  std::wstring length{};
  std::wstring radius{};
  std::wstring arc{};
  std::wstring nr{};
  bool preferred_only = false;
  std::int32_t machine = -1;   // -1: every machine
  bool with_cut_data = false;  // only tools with cutting data
  std::int32_t class_nr = -1;  // -1: every class
  int sort_column = 0;         // 0 DMC ... 6 Design; the other columns follow in turn
  bool descending = false;
};

// Typed dimensions are read in the user's number format or with "." (so "10,5" and "10.5" both
// mean 10.5). A filter text that is no number raises qmte::msg_exception "err_filter_not_number".
query ToolQuerySql(const tool_query_request& request, const number_format& format);

// The sort columns, by index 0 to 6.
// clang-format off
inline constexpr const wchar_t* tool_sort_columns[] = {L"Tools.DMC",   L"Tools.CLength",  L"Tools.CRadius",
                                                       L"Tools.CArc",  L"Tools.Nr",       L"Tools.Descript",
                                                       L"Tools.Design"};
// clang-format on

}  // namespace qmdb
