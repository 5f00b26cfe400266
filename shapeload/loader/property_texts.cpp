/*
 * Writes numbers and points as custom property texts and reads points back from them.
 * number_to_text fixes the number format, point_to_text joins the X and Y of a point in brackets,
 * and text_to_point splits such a text at its commas.
 */
#include "shapeload/loader/property_texts.h"

#include <charconv>
#include <cmath>
#include <vector>

#include "platform/text/text.h"
#include "shapeload/dxf/functions.h"
#include "shapeload/loader/sim_objects.h"

namespace shapeload {

std::wstring number_to_text(double value) {
  std::string digits = platform::text::format_double(std::fabs(value), std::chars_format::fixed, 8);
  // The zero test is made on the rounded digits, so -0.000000001 formats as "0.00000000", counts
  // as zero and gets no minus sign.
  const bool zero = digits.find_first_not_of("0.") == std::string::npos;
  // No digit before the point below 1, except for a text that would begin with the point.
  const bool negative = value < 0 && !zero;
  // For -0.25 this turns "0.25000000" into ".25000000", which the sign and the trimming below make
  // "-.25".
  if (negative && digits.starts_with("0.")) digits.erase(0, 1);
  std::string text = negative ? "-" + digits : digits;
  while (text.ends_with('0')) text.pop_back();
  return platform::text::utf8_to_wide(text);
}

std::wstring point_to_text(host::ISimPoint& point) {
  return L"(" + number_to_text(point.X()) + L"," + number_to_text(point.Y()) + L")";
}

host::com_ptr<host::ISimPoint> text_to_point(std::wstring_view text, sim_objects& sim) {
  std::string bare = platform::text::wide_to_utf8(text);
  std::erase_if(bare, [](char c) { return c == '(' || c == ')'; });
  double xyz[3] = {0, 0, 0};
  const std::vector<std::string_view> parts = platform::text::split(bare, ',');
  // Only the first three parts are read, so "(1,2,3,4)" gives the point (1,2,3).
  for (std::size_t i = 0; i < 3 && i < parts.size(); ++i) xyz[i] = Functions::val(parts[i]);
  return sim.new_point(xyz[0], xyz[1], xyz[2]);
}

}  // namespace shapeload
