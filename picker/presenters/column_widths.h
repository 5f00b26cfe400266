#pragma once
// Widths of a list's columns that show every text whole: each column at least as wide as its
// widest text, and what the list's client width has left over shared equally among them.
#include <vector>

namespace qmte {

// One width per content width. When the contents fit into the client width, each column gets its
// content plus an equal share of the rest (integer division); otherwise each gets its content and
// the list scrolls.
std::vector<int> columns_fitting_content(const std::vector<int>& content_widths, int client_width);

}  // namespace qmte
