#pragma once
// A tool list that the database cannot take as the file gives it, told so that the file can be
// mended: more tools than a list can number, or a field of a tool line whose value its column
// cannot take. The list's writes are rolled back and the file stays.
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include "makelist/core/program_state.h"
#include "makelist/reader/tool_list_file.h"

namespace makelist {

// ToolList.Pos numbers a list's tools in 16 bits.
inline constexpr std::int32_t max_tools_in_list = 32767;

// Thrown while the tool rows are added. A failure like any other to code that does not know it:
// what() is the message in UTF-8.
class tool_list_refused : public std::runtime_error {
 public:
  explicit tool_list_refused(std::wstring text);
  // The message in the language file's words.
  const std::wstring& text() const noexcept { return text_; }

 private:
  std::wstring text_;
};

// The list would hold more than max_tools_in_list tools.
tool_list_refused list_too_long(const program_state& state);

// The value of the field in the file's line (from 1) is no value of its column's DAO type: a
// whole-number column names its range.
tool_list_refused value_not_taken(const program_state& state, std::size_t line_number, tool_field field,
                                  std::wstring_view value, int column_type);

}  // namespace makelist
