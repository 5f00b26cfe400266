#include "addin/import/tool_file.h"

#include <system_error>

#include "addin/services/run_time_errors.h"
#include "platform/text/text.h"

namespace addin::tool_file {
namespace {

// Run-time error 57: a file that was opened cannot be read on.
constexpr platform::HRESULT error_device_io = static_cast<platform::HRESULT>(0x800A0039);

}  // namespace

bool IsSkippedLine(std::wstring_view line) {
  line = platform::text::trim_spaces(line);
  if (line.empty()) return true;
  return line.front() == L'*' || line.starts_with(L"FileVersion:");
}

std::vector<std::wstring> SplitLine(std::wstring_view line) {
  std::vector<std::wstring> fields;
  fields.reserve(column_count + 1);
  for (std::size_t start = 0;;) {
    const auto end = line.find(L';', start);
    if (end == std::wstring_view::npos) {
      fields.emplace_back(line.substr(start));
      return fields;
    }
    fields.emplace_back(line.substr(start, end - start));
    start = end + 1;
  }
}

std::size_t ValueCount(std::wstring_view line, std::size_t fields) {
  return line.ends_with(L';') ? fields - 1 : fields;
}

bool reader::next_line(std::wstring& line) {
  if (!std::getline(in_, bytes_)) {
    if (in_.bad()) raise_error(error_device_io, L"Device I/O error");
    return false;
  }
  if (!bytes_.empty() && bytes_.back() == '\r') bytes_.pop_back();
  line = platform::text::ansi_to_wide(bytes_);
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
  if (!std::filesystem::exists(status)) raise_error(error_file_not_found, L"File not found");
  if (std::filesystem::is_directory(status)) raise_error(error_path_access, L"Path/File access error");
  stream_.open(path, std::ios::binary);
  if (!stream_) raise_error(error_path_access, L"Path/File access error");
}

}  // namespace addin::tool_file
