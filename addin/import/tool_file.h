#pragma once
// The export program's tool file "QM-Esprit-Export.csv" as the import reads it: text in the ANSI
// code page, lines ended by CR LF (or LF, or CR alone, as a file edited elsewhere has them); a title, a version line and a column-name line, then one row
// per tool of 127 values, each followed by ";". Fields are taken as the texts they are: nothing is
// trimmed or unquoted.
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <istream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "addin/services/unreadable_numbers.h"

namespace addin::tool_file {

inline constexpr std::size_t column_count = 127;

// The name of the file in the export folder.
inline constexpr char file_name[] = "QM-Esprit-Export.csv";

// A line that carries no tool: empty or of blanks and tabs only, beginning with "*" after its
// leading blanks (the title and the column names), or with "FileVersion:" exactly as written.
bool is_skipped_line(std::wstring_view line);

// The line split at every ";": n separators give n + 1 fields.
std::vector<std::wstring> split_line(std::wstring_view line);

// The 127 fields of one tool, by column (tool_columns.h); what a row holds beyond them is dropped
// (a later version of the file may add columns at the end).
using row = std::vector<std::wstring>;

// The values of a row: its fields, without the empty one after a final ";" (every value is
// followed by ";", the last one too, though a row without the final ";" counts the same).
std::size_t value_count(std::wstring_view line, std::size_t fields);

// The first of the row's number fields (every column but the texts: ToolID, ToolNumber, ToolMaterial,
// the custom settings, the comments, Orientation, HolderID, InsertID, MachineName, and the three
// columns the import does not read) whose text holds no whole number. An empty or blank field is
// no such field.
std::optional<unreadable_number> first_unreadable_number(const row& fields);

// A row with fewer than 127 values: the file is not a tool file of this format, or it was cut off
// (a row that lost its last value must not be taken for one whose last value is empty).
struct short_row {
  std::size_t values;
};

// The rows of a tool file read from a stream, one at a time.
class reader {
 public:
  explicit reader(std::istream& in) : in_(in) {}

  // The next tool's row, or nothing at the end of the stream. Throws short_row for a row with
  // fewer than 127 values, and _com_error "Device I/O error" when the stream cannot be read.
  std::optional<row> next_row();

 private:
  // The next line without its ending (CR LF, LF or CR), decoded from the ANSI code page.
  bool next_line(std::wstring& line);

  std::istream& in_;
  std::string bytes_;                    // the stream up to its next LF
  std::vector<std::string_view> lines_;  // the lines of bytes_, more than one where CR alone ends one
  std::size_t next_ = 0;                 // the first of lines_ not yet read
};

// The tool file opened for reading, closed when its owner ends.
class open_file {
 public:
  // Throws _com_error "File not found" when there is no file, "Path/File access error" when the
  // path is a folder or cannot be opened.
  explicit open_file(const std::filesystem::path& path);
  reader& rows() noexcept { return rows_; }

 private:
  std::ifstream stream_;
  reader rows_{stream_};
};

}  // namespace addin::tool_file
