/*
 * Holds the two helpers that rules call. One compares an insert's measures against a tolerance and
 * writes the measure to the debug log. The other maps an orientation text to an integer code
 * through a fixed table, after upper-casing ASCII letters.
 */
#include "export/rules/rule_functions.h"

#include <cmath>
#include <string>
#include <string_view>

#include "export/rules/variant_text.h"
#include "platform/text/text.h"

namespace qmesprit {
namespace {

struct orientation_row {
  std::string_view text;
  int code;
};

constexpr orientation_row orientations[] = {
    {"1V", 11}, {"2V", 12}, {"3V", 13}, {"4V", 14}, {"1H", 15}, {"2H", 16}, {"3H", 17}, {"4H", 18},
    {"A", 23},  {"RA", 24}, {"Z+", 1},  {"Z-", 2},  {"X-", 3},  {"X+", 4},  {"Y-", 7},  {"Y+", 6},
};

std::string ascii_upper(std::string text) {
  for (char& c : text)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return text;
}

}  // namespace

bool insert_shape_check(double a, double b, platform::logging::log& debug_log) {
  // For a=2, b=2 the measure is |1.732 - 1| - 1.414 = -0.682, below 0.05 * 2 = 0.1, so the check
  // passes. The measure can be negative.
  const double d = std::fabs(std::sqrt(3.0) * b * 0.5 - a * 0.5) - std::sqrt(a * a * 0.5 * 0.5 + b * b * 0.5 * 0.5);
  if (auto line = debug_log.line()) line << "InsertShape check 1: " << double_text(d) << " < 0.05 * " << double_text(b);
  return 0.05 * b > d;
}

int orientation_code(const platform::_variant_t& value) {
  if (value.vt() != platform::VT_BSTR) return 0;
  // "x+" becomes "X+" and yields 4. Only a-z are folded, and blanks are kept, so " X+" matches no
  // row.
  const std::string text = ascii_upper(platform::text::wide_to_ansi(value.text()));
  for (const orientation_row& row : orientations)
    if (row.text == text) return row.code;
  return 0;
}

}  // namespace qmesprit
