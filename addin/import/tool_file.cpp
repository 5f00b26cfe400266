#include "addin/import/tool_file.h"

#include <algorithm>
#include <array>
#include <system_error>

#include "addin/import/tool_columns.h"
#include "addin/services/run_time_errors.h"
#include "platform/text/text.h"

namespace addin::tool_file {
namespace {

static_assert(column::names.size() == column_count);

// The columns that hold text (CustomSetting6 and Orientation may hold an orientation code such as
// "2H" or "Z+"; ToolNumber is the text after "/T" in the tool's user id where the database has no
// T-Number column, such as "5a", and a tool whose ToolNumber is no number is numbered as one
// without), and the three the import does not read (InsertEdgeLength, LatheToolOrientationAngle,
// MountingOrientation); every other column holds a number.
constexpr std::size_t text_columns[] = {column::tool_id,
                                        column::tool_number,
                                        column::tool_material,
                                        10,
                                        11,
                                        12,
                                        13,
                                        14,
                                        column::custom_setting6,
                                        16,
                                        17,
                                        18,
                                        19,
                                        20,
                                        column::orientation,
                                        42,
                                        57,
                                        58,
                                        59,
                                        69,
                                        75,
                                        column::machine_name,
                                        104};

}  // namespace

bool is_skipped_line(std::wstring_view line) {
  if (platform::text::trim_blanks(line).empty()) return true;
  line = platform::text::trim_spaces(line);
  return line.front() == L'*' || line.starts_with(L"FileVersion:");
}

std::optional<unreadable_number> first_unreadable_number(const row& fields) {
  for (std::size_t column = 0; column < column_count && column < fields.size(); ++column) {
    if (std::find(std::begin(text_columns), std::end(text_columns), column) != std::end(text_columns)) continue;
    const std::wstring& field = fields[column];
    if (is_blank_field(field) || whole_number(field)) continue;
    return unreadable_number{std::wstring(column::names[column]), field};
  }
  return std::nullopt;
}

std::vector<std::wstring> split_line(std::wstring_view line) {
  const std::vector<std::wstring_view> fields = platform::text::split(line, L';');
  return {fields.begin(), fields.end()};
}

std::size_t value_count(std::wstring_view line, std::size_t fields) {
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
    if (is_skipped_line(line)) continue;
    row fields = split_line(line);
    if (const std::size_t values = value_count(line, fields.size()); values < column_count) throw short_row{values};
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
