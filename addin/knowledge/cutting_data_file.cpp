#include "addin/knowledge/cutting_data_file.h"

#include "addin/services/run_time_errors.h"
#include "platform/file/file.h"
#include "platform/file/path_text.h"
#include "platform/text/text.h"

namespace addin {
namespace {

constexpr std::size_t record_fields = 18;

// A number field of the record: 0 when blank (as its leading number reads), else the whole number
// it holds; a text that holds none leaves the record unreadable, naming the first such field.
double number_field(std::wstring_view text, const wchar_t* column, cutting_data_record& record) {
  if (is_blank_field(text)) return 0;
  if (const std::optional<double> number = whole_number(text)) return *number;
  if (!record.unreadable) record.unreadable = unreadable_number{column, std::wstring(text)};
  return 0;
}

std::wstring padded(std::wstring_view text, std::size_t width) {
  std::wstring result(text);
  if (result.size() < width) result.append(width - result.size(), L' ');
  return result;
}

}  // namespace

cutting_data_text::cutting_data_text(std::string content) : content_(std::move(content)) {
  // An editor that saved the file as UTF-8 may have put its byte-order mark first.
  constexpr std::string_view utf8_mark = "\xEF\xBB\xBF";
  const std::string_view text(content_);
  utf8_ = text.starts_with(utf8_mark);
  // Both encodings keep CR and LF as single bytes of their own, so the bytes split as the text would.
  for (const std::string_view line : platform::text::split_lines(text.substr(utf8_ ? utf8_mark.size() : 0)))
    lines_.emplace_back(static_cast<std::size_t>(line.data() - text.data()), line.size());
}

std::wstring cutting_data_text::line(std::size_t index) const {
  const auto [begin, size] = lines_.at(index);
  const std::string_view bytes = std::string_view(content_).substr(begin, size);
  return utf8_ ? platform::text::utf8_to_wide(bytes) : platform::text::ansi_to_wide(bytes);
}

std::vector<std::wstring> cutting_data_text::lines() const {
  std::vector<std::wstring> all;
  all.reserve(lines_.size());
  for (std::size_t index = 0; index < lines_.size(); ++index) all.push_back(line(index));
  return all;
}

cutting_data_text read_cutting_data_file(const std::filesystem::path& file) {
  std::string content;
  if (platform::file::read_file(file, content) != 0)
    raise_error(platform::run_time_error::file_not_found,
                platform::standard_wide_text(platform::run_time_error::file_not_found) + L": " +
                    platform::file::path_to_text(file));
  return cutting_data_text(std::move(content));
}

bool is_skipped_line(std::wstring_view line) {
  return platform::text::trim_blanks(line).empty() || line.front() == L'*';
}

cutting_data_record parse_cutting_data_line(std::wstring_view line) {
  const std::vector<std::wstring_view> fields = platform::text::split(line, L';');
  // A record with fewer fields than the import reads.
  if (fields.size() < record_fields)
    raise_error(platform::run_time_error::subscript_out_of_range,
                platform::standard_wide_text(platform::run_time_error::subscript_out_of_range) +
                    L": the cutting-data record \"" + std::wstring(line) + L"\" has " + std::to_wstring(fields.size()) +
                    L" of its 18 fields.");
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
  record.diameter = number_field(fields[10], L"Diam.", record);
  record.depth = number_field(fields[12], L"ZDepth", record);
  record.cutting_speed = number_field(fields[15], L"Vc", record);
  record.feed_per_flute = number_field(fields[16], L"Feed/fl.", record);
  record.comment = fields[17];
  return record;
}

std::wstring record_name(const cutting_data_record& record) {
  return L"Tool \"" + record.tool + L"\", Esprit-Mat1 \"" + record.mat1 + L"\", Esprit-Condition \"" +
         record.esprit_condition + L"\"";
}

std::wstring material_name(std::wstring_view mat1, std::wstring_view mat2, std::wstring_view mat3) {
  return padded(mat1, 10) + L" | " + padded(mat2.substr(0, 20), 20) + L" | " + std::wstring(mat3.substr(0, 20));
}

}  // namespace addin
