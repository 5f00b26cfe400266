#pragma once
// Helpers of the shape-file tests: a text's lines and an outline built element by element.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "shapegen/geometry/contour_table.h"

namespace shapegen::testing {

// The lines of a text whose every line ends in CR LF; a line ended otherwise fails the test.
inline std::vector<std::string> cr_lf_lines(std::string_view text) {
  std::vector<std::string> lines;
  while (!text.empty()) {
    const auto end = text.find("\r\n");
    if (end == std::string_view::npos) {
      ADD_FAILURE() << "text does not end in CR LF: " << text;
      break;
    }
    const std::string_view line = text.substr(0, end);
    if (line.find('\n') != std::string_view::npos || line.find('\r') != std::string_view::npos)
      ADD_FAILURE() << "bare line break in " << line;
    lines.emplace_back(line);
    text.remove_prefix(end + 2);
  }
  return lines;
}

// A table whose outline is `elements`, in slots 1 to elements.size(); returns the count as
// CloseContour would (one past the last element). Each slot is moved past while still empty, so
// the table keeps every element whatever its direction.
inline std::int16_t outline(ContourTable& table, const std::vector<ContourElement>& elements) {
  table.restart();
  table.NextElement();
  for (const auto& e : elements) {
    const int slot = table.ElementIndex();
    table.NextElement();
    table.element(slot) = e;
  }
  return table.ElementIndex();
}

}  // namespace shapegen::testing
