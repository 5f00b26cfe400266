#pragma once
// One tool part as the contour drawing reads it, filled from one row of the tool's parts query.
// Lengths are converted into the tool's unit (millimetres or inches) as the row is read.
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

namespace shapegen {

// A column's value as the database gives it: Null, a Yes/No value, a whole number, a floating
// value or a text.
using column_value = std::variant<std::monostate, bool, std::int64_t, double, std::wstring>;

// The current row of the parts query. Column names are matched without regard to case; the two
// "nonmetric" columns are asked for by their qualified names ("parts.nonmetric",
// "tools.nonmetric"). A column the row does not have raises an error (a run_time_exception or the
// database's own), and so does a row that is no longer current.
class part_row {
 public:
  virtual ~part_row() = default;
  virtual column_value column(std::string_view name) const = 0;
};

struct PartRecord {
  std::int16_t Masknr = 0;   // the part kind, which chooses the drawing
  std::int32_t MatchM1 = 0;  // the code of the machine-side interface
  float MATCHSIZE1 = 0.0f;
  float Spinarc = 0.0f;
  std::int16_t Spindir = 0;
  float zinfluence = 0.0f;
  float Length = 0.0f;
  float Clength = 0.0f;
  float uselength = 0.0f;
  float znose = 0.0f;
  float ZCONFLICT = 0.0f;
  float uselength2 = 0.0f;
  float Z1 = 0.0f;  // Z1 to X1min are the tool's own values, the same in every part
  float Z1MAX = 0.0f;
  float Z1min = 0.0f;
  float ZMAX = 0.0f;
  float Zmin = 0.0f;
  float ADJZVAL = 0.0f;
  float DMC = 0.0f;  // the diameter A1
  float DMNOSE = 0.0f;
  float DMCONFLICT = 0.0f;
  float NECKDIA = 0.0f;
  float ADJdmval = 0.0f;
  bool DMCHANGE = false;
  float x1 = 0.0f;
  float X1max = 0.0f;
  float X1min = 0.0f;
  float CArC = 0.0f;  // CArC, CFREEARC and CMAINARC are angles in degrees
  float CFREEARC = 0.0f;
  float CMAINARC = 0.0f;
  float CRADIUS = 0.0f;
  float CWIDTH = 0.0f;
  std::int16_t Teeth = 0;
  bool nonmetric = false;
  std::wstring ISONORM;
  std::wstring KEYWORD;
  bool standard = false;
  bool clutch = false;
};

// Which of the current part and its tool are measured in inches.
struct unit_flags {
  bool part_is_inch = false;
  bool tool_is_inch = false;
};

// Fills every field of the record from the row and returns the row's unit flags, which the
// drawing needs for the interface size tables. Columns are read in a fixed order, the two unit
// flags first; an empty (Null) column gives 0, the empty text (ISONORM), "0" (KEYWORD) or False.
// Whole numbers are rounded half to even. A value that does not fit its field raises Overflow, a
// text that is no number TypeMismatch.
unit_flags FillGeo(const part_row& row, PartRecord& part);

// A length v of the part in the tool's unit: × 25.4 for an inch part of a metric tool, / 25.4 for
// a metric part of an inch tool, unchanged otherwise.
double ConvertUnit(float v, bool part_is_inch, bool tool_is_inch);

}  // namespace shapegen
