#pragma once
// The shape of the display-name tables of the operating-system descriptions: one row per name, read
// top to bottom, the first row that fits wins.
#include <array>
#include <span>
#include <string_view>

namespace ucl::utils::details {

inline constexpr int any_architecture = -1;

struct os_name_row {
  int code;                    // the product or edition code named
  std::array<int, 3> context;  // the edition (for a product) or product (for an edition) it needs; all 0: any
  int architecture;            // the architecture it needs, or any_architecture
  std::string_view name;
};

inline std::string_view find_os_name(std::span<const os_name_row> rows, int code, int context, int architecture) {
  for (const auto& row : rows) {
    if (row.code != code) continue;
    const bool any_context = row.context == std::array<int, 3>{};
    bool context_fits = any_context;
    for (int c : row.context) context_fits = context_fits || (c != 0 && c == context);
    if (context_fits && (row.architecture == any_architecture || row.architecture == architecture)) return row.name;
  }
  return "Unknown";
}

}  // namespace ucl::utils::details
