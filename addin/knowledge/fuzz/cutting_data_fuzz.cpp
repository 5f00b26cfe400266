// Fuzzes the cutting-data file's reader: whatever bytes the file holds, its lines carry no line
// end, and every line is passed over, gives a record of 18 fields or fails as a record that has
// fewer; the record's fields and its material name are built whatever they hold, its numbers are
// finite, and a record is unreadable only for a number field that holds text but no number.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "addin/knowledge/cutting_data_file.h"
#include "platform/com/com_error.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view content(reinterpret_cast<const char*>(data), size);
  for (const std::wstring& line : addin::cutting_data_text(std::string(content)).lines()) {
    if (line.find_first_of(L"\r\n") != std::wstring::npos) __builtin_trap();
    if (addin::is_skipped_line(line)) continue;
    const auto separators = static_cast<std::size_t>(std::count(line.begin(), line.end(), L';'));
    try {
      const addin::cutting_data_record record = addin::parse_cutting_data_line(line);
      if (separators < 17) __builtin_trap();
      for (const std::wstring* field : {&record.standard, &record.tool, &record.mat3, &record.comment})
        if (field->find(L';') != std::wstring::npos) __builtin_trap();
      if (addin::material_name(record.mat1, record.mat2, record.mat3).size() < 36) __builtin_trap();
      for (const double number : {record.diameter, record.depth, record.cutting_speed, record.feed_per_flute})
        if (!std::isfinite(number)) __builtin_trap();
      if (record.unreadable) {
        if (addin::is_blank_field(record.unreadable->text) || addin::whole_number(record.unreadable->text))
          __builtin_trap();
        addin::unreadable_number_line(addin::record_name(record), *record.unreadable);
      }
    } catch (const platform::_com_error&) {
      if (separators >= 17) __builtin_trap();
    }
  }
  return 0;
}
