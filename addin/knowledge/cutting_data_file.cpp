#include "addin/knowledge/cutting_data_file.h"

#include "addin/services/run_time_errors.h"
#include "platform/file/file.h"
#include "platform/file/path_text.h"
#include "platform/text/text.h"

namespace addin {
namespace {

// Run-time error 9: a record has fewer fields than the import reads.
constexpr platform::HRESULT error_subscript_out_of_range = static_cast<platform::HRESULT>(0x800A0009);
constexpr std::size_t record_fields = 18;

std::wstring padded(std::wstring_view text, std::size_t width) {
  std::wstring result(text);
  if (result.size() < width) result.append(width - result.size(), L' ');
  return result;
}

}  // namespace

std::vector<std::wstring> read_cutting_data_file(const std::filesystem::path& file) {
  std::string content;
  if (platform::file::read_file(file, content) != 0)
    raise_error(error_file_not_found, L"File not found: " + platform::file::path_to_text(file));
  const std::wstring text = platform::text::ansi_to_wide(content);
  const auto lines = platform::text::split_lines(text);
  return {lines.begin(), lines.end()};
}

bool is_skipped_line(std::wstring_view line) { return line.empty() || line.front() == L'*'; }

cutting_data_record parse_cutting_data_line(std::wstring_view line) {
  std::vector<std::wstring_view> fields;
  for (std::size_t start = 0;;) {
    const std::size_t end = line.find(L';', start);
    fields.push_back(line.substr(start, end == std::wstring_view::npos ? std::wstring_view::npos : end - start));
    if (end == std::wstring_view::npos) break;
    start = end + 1;
  }
  if (fields.size() < record_fields)
    raise_error(error_subscript_out_of_range,
                L"Subscript out of range: the cutting-data record \"" + std::wstring(line) + L"\" has " +
                    std::to_wstring(fields.size()) + L" of its 18 fields.");
  cutting_data_record record;
  record.standard = fields[0];
  record.esprit_class = fields[1];
  record.esprit_condition = fields[2];
  record.esprit_operation = fields[3];
  record.tool = fields[4];
  record.mat1 = fields[5];
  record.mat2 = fields[6];
  record.mat3 = fields[7];
  record.units = fields[8];
  record.diameter = platform::text::leading_number(fields[10]);
  record.depth = platform::text::leading_number(fields[12]);
  record.cutting_speed = platform::text::leading_number(fields[15]);
  record.feed_per_flute = platform::text::leading_number(fields[16]);
  record.comment = fields[17];
  return record;
}

std::wstring material_name(std::wstring_view mat1, std::wstring_view mat2, std::wstring_view mat3) {
  return padded(mat1, 10) + L" | " + padded(mat2.substr(0, 20), 20) + L" | " + std::wstring(mat3.substr(0, 20));
}

}  // namespace addin
