/*
 * Builds the refusal exceptions from the language file's lines, filling in the values each message
 * names. The exception keeps the wide message for display and passes a UTF-8 copy to
 * std::runtime_error for what().
 */
#include "makelist/reader/list_refusal.h"

#include <limits>

#include "makelist/core/language_lines.h"
#include "platform/db/dao.h"
#include "platform/text/text.h"

namespace makelist {
namespace {

namespace dao = platform::dao;

// The range of a whole-number DAO column type, held in 64 bits so both bounds of each listed type
// fit.
struct whole_number_column {
  int type;
  std::int64_t min;
  std::int64_t max;
};

// clang-format off
constexpr whole_number_column whole_number_columns[] = {
    {dao::dbByte,    std::numeric_limits<std::uint8_t>::min(), std::numeric_limits<std::uint8_t>::max()},
    {dao::dbInteger, std::numeric_limits<std::int16_t>::min(), std::numeric_limits<std::int16_t>::max()},
    {dao::dbLong,    std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()},
};
// clang-format on

}  // namespace

tool_list_refused::tool_list_refused(std::wstring text)
    : std::runtime_error(platform::text::wide_to_utf8(text)), text_(std::move(text)) {}

tool_list_refused list_too_long(const program_state& state) {
  return tool_list_refused(with_values(state.line(line_list_too_long), {std::to_wstring(max_tools_in_list)}));
}

tool_list_refused value_not_taken(const program_state& state, std::size_t line_number, tool_field field,
                                  std::wstring_view value, int column_type) {
  const std::wstring line = std::to_wstring(line_number);
  const std::wstring number = std::to_wstring(field);
  // A whole-number column type names its range: dbInteger puts -32768 and 32767 into the message.
  // Any other type gets the message without a range.
  for (const whole_number_column& column : whole_number_columns) {
    if (column.type != column_type) continue;
    return tool_list_refused(
        with_values(state.line(line_value_out_of_range), {line, number, tool_field_name(field), value,
                                                          std::to_wstring(column.min), std::to_wstring(column.max)}));
  }
  return tool_list_refused(
      with_values(state.line(line_value_no_number), {line, number, tool_field_name(field), value}));
}

}  // namespace makelist
