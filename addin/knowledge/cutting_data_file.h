#pragma once
// The export program's cutting-data file "QM-Esprit-KB-Integration.csv": ANSI lines, each record
// 18 fields each followed by ";" (Standard; Esprit-Class; Esprit-Condition; Esprit-Operation;
// Tool; Esprit-Mat1; Esprit-Mat2; Esprit-Mat3; units; CalcStyle; Diam.; ae; ZDepth; Flutes; pitch;
// Vc; Feed/fl.; Comment), the column-name line first, beginning with "*".
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "addin/services/unreadable_numbers.h"

namespace addin {

inline constexpr wchar_t cutting_data_file_name[] = L"QM-Esprit-KB-Integration.csv";

// The fields of one record that the import uses; numbers are read in the record's own units.
struct cutting_data_record {
  std::wstring standard;
  std::wstring esprit_class;
  std::wstring esprit_condition;
  std::wstring esprit_operation;
  std::wstring tool;  // the tool's number, as its ToolID carries it after the "#"
  std::wstring mat1;
  std::wstring mat2;
  std::wstring mat3;
  std::wstring units;  // "metric", or anything else for inch
  double diameter = 0;
  double depth = 0;
  double cutting_speed = 0;
  double feed_per_flute = 0;
  std::wstring comment;
  // The first number field that holds text but no whole number ("0,18", "1e309", "NaN"): the
  // record is passed over.
  std::optional<unreadable_number> unreadable;
};

// The lines of the file's content, without their ends (CR LF, LF or CR alone): ANSI text, or UTF-8
// when it begins with UTF-8's byte-order mark, which is dropped. The content is kept as it came and
// a line is decoded when it is asked for, so a file of many records is not held again as text.
class cutting_data_text {
 public:
  explicit cutting_data_text(std::string content);

  std::size_t line_count() const noexcept { return lines_.size(); }
  std::wstring line(std::size_t index) const;
  // Every line at once.
  std::vector<std::wstring> lines() const;

 private:
  std::string content_;
  bool utf8_ = false;
  // Where each line begins in content_ and how many bytes it has.
  std::vector<std::pair<std::size_t, std::size_t>> lines_;
};

// The file's lines. A missing or unreadable file fails with run-time error 53 naming it.
cutting_data_text read_cutting_data_file(const std::filesystem::path& file);

// Lines the import passes over: the column-name line (and any other beginning with "*"), an empty
// line and a line of blanks and tabs.
bool is_skipped_line(std::wstring_view line);

// The record of a line, split at every ";" as it stands (no trimming, no quotes); fields after the
// 18th are ignored. Fewer than 18 fields fail with run-time error 9. A number field reads as the
// whole number it holds, an empty or blank one as 0; any other text makes the record unreadable.
cutting_data_record parse_cutting_data_line(std::wstring_view line);

// What names the record in a report: `Tool "1001", Esprit-Mat1 "1.0503", Esprit-Condition "..."`.
std::wstring record_name(const cutting_data_record& record);

// The knowledge base's name of a part material: Mat1 padded with blanks to 10 characters (a
// longer Mat1 whole), " | ", Mat2 cut or padded to 20, " | ", Mat3 cut to 20.
std::wstring material_name(std::wstring_view mat1, std::wstring_view mat2, std::wstring_view mat3);

}  // namespace addin
