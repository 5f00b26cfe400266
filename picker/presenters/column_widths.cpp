/*
 * Computes column widths that are never narrower than their content, sharing out any spare client
 * width equally.
 */
#include "picker/presenters/column_widths.h"

#include <algorithm>
#include <numeric>

namespace qmte {

std::vector<int> columns_fitting_content(const std::vector<int>& content_widths, int client_width) {
  std::vector<int> widths;
  for (const int content : content_widths) widths.push_back(std::max(content, 0));
  if (widths.empty()) return widths;
  const int rest = client_width - std::accumulate(widths.begin(), widths.end(), 0);
  if (rest > 0)
    for (int& width : widths) width += rest / static_cast<int>(widths.size());
  return widths;
}

}  // namespace qmte
