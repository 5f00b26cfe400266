/*
 * A set of up to 30 tool-type codes, filled once by the constructor and searched linearly over
 * only its used prefix.
 */
#include "export/rules/tool_types.h"

#include <algorithm>
#include <stdexcept>

namespace qmesprit {

tool_types::tool_types(std::initializer_list<int> codes) {
  // The size check must come before the copy, which would otherwise write past the array.
  if (codes.size() > capacity) throw std::length_error("a tool-type set holds at most 30 codes");
  std::copy(codes.begin(), codes.end(), codes_.begin());
  count_ = codes.size();
}

bool tool_types::operator()(int tool_type) const noexcept {
  const auto used_end = codes_.begin() + static_cast<std::ptrdiff_t>(count_);
  return std::find(codes_.begin(), used_end, tool_type) != used_end;
}

}  // namespace qmesprit
