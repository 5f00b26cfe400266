#pragma once
// Reading the run's record sets side by side. Every record set of an export run is ordered by tool
// number ("ToolNr"), so the records of one tool are found by moving forward only: records of tools
// before it are passed over, and the first record of a later tool stays current for that tool.
#include <cstddef>
#include <functional>
#include <ostream>
#include <span>
#include <string>
#include <string_view>

#include "export/rules/current_record.h"
#include "platform/db/ado.h"

namespace qmesprit {

using record_callback = std::function<void(const current_record& record)>;

// Hands every record of the tool to the callback and returns how many it handed over. Passes over
// the records of smaller tool numbers first; stops at the first record of a larger one. A tool that
// a tool list names twice comes with its records twice: with `identity_columns` a record whose
// values in those columns equal those of a record already handed over for this tool is passed
// over, so every component and cutting-data record reaches the rules once. Each record handed
// over is written to the debug log as "  Analyzing record: " and its columns.
std::size_t for_each_tool_record(platform::ado::Recordset& records, long tool_number, const record_callback& callback,
                                 std::span<const std::wstring_view> identity_columns = {});

// "<name> = <value>; " for every column in the record's order, each value as the export files
// write it (UTF-8); NULL writes no value. A value without a text form raises its _com_error.
std::string record_to_text(const current_record& record);

// The same streamed into a log line, `line << record_text{record}`: the text is composed only when
// the log writes the line, and a value without a text form drops the line instead of failing.
struct record_text {
  const current_record& record;
};
std::ostream& operator<<(std::ostream& out, const record_text& text);

// Whether the column's text holds the tag, letter case ignored; NULL and empty hold nothing.
bool field_contains_tag(const current_record& record, std::wstring_view column, std::wstring_view tag);

}  // namespace qmesprit
