#include "addin/import/tool_file.h"

#include <system_error>

#include "addin/services/run_time_errors.h"
#include "platform/text/text.h"

namespace addin::tool_file {

bool IsSkippedLine(std::wstring_view line) {
  if (platform::text::trim_blanks(line).empty()) return true;
  line = platform::text::trim_spaces(line);
  return line.front() == L'*' || line.starts_with(L"FileVersion:");
}

std::vector<std::wstring> SplitLine(std::wstring_view line) {
  const std::vector<std::wstring_view> fields = platform::text::split(line, L';');
  return {fields.begin(), fields.end()};
}

std::size_t ValueCount(std::wstring_view line, std::size_t fields) {
  return line.ends_with(L';') ? fields - 1 : fields;
}

bool reader::next_line(std::wstring& line) {
  if (next_ == lines_.size()) {
    if (!std::getline(in_, bytes_)) {
      if (in_.bad()) raise_error(platform::run_time_error::device_io_error);
      return false;
    }
    lines_ = platform::text::split_lines(bytes_);
    if (lines_.empty()) lines_.emplace_back();  // an empty line
    next_ = 0;
  }
  line = platform::text::ansi_to_wide(lines_[next_++]);
  return true;
}

std::optional<row> reader::next_row() {
  std::wstring line;
  while (next_line(line)) {
    if (IsSkippedLine(line)) continue;
    row fields = SplitLine(line);
    if (const std::size_t values = ValueCount(line, fields.size()); values < column_count) throw short_row{values};
    fields.resize(column_count);
    return fields;
  }
  return std::nullopt;
}

open_file::open_file(const std::filesystem::path& path) {
  std::error_code error;
  const auto status = std::filesystem::status(path, error);
  if (!std::filesystem::exists(status)) raise_error(platform::run_time_error::file_not_found);
  if (std::filesystem::is_directory(status)) raise_error(platform::run_time_error::path_file_access_error);
  stream_.open(path, std::ios::binary);
  if (!stream_) raise_error(platform::run_time_error::path_file_access_error);
}

}  // namespace addin::tool_file
