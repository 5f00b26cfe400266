// Fuzzes the tool-file row reader: whatever bytes a tool file holds, the reader gives rows of 127
// fields, a short row or a read failure, the row's conversions take any field, and a row's number
// check names only a field that holds text but no number.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "addin/import/row_conversions.h"
#include "addin/import/tool_columns.h"
#include "addin/import/tool_file.h"
#include "platform/com/com_error.h"
#include "platform/text/text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
  addin::tool_file::reader rows(in);
  try {
    while (const auto row = rows.next_row()) {
      if (row->size() != addin::tool_file::column_count) __builtin_trap();
      namespace column = addin::tool_file::column;
      addin::lathe_orientation_value((*row)[column::custom_setting6], (*row)[column::lathe_tool_orientation]);
      for (const std::size_t c : {column::tool_shift_x, column::tool_shift_y, column::tool_shift_z})
        platform::text::leading_number((*row)[c]);
      const auto unreadable = addin::tool_file::first_unreadable_number(*row);
      if (unreadable && (unreadable->column.empty() || addin::is_blank_field(unreadable->text) ||
                         addin::whole_number(unreadable->text)))
        __builtin_trap();
    }
  } catch (const addin::tool_file::short_row& e) {
    if (e.values >= addin::tool_file::column_count) __builtin_trap();
  } catch (const platform::_com_error&) {
    // A stream that cannot be read: not with a string.
  }
  return 0;
}
