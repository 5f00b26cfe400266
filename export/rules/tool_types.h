#pragma once
// The condition of a field's alternative: whether the table's tool type is one of a fixed set.
#include <array>
#include <cstddef>
#include <initializer_list>

namespace qmesprit {

class tool_types {
 public:
  static constexpr std::size_t capacity = 30;

  // At most `capacity` codes; more raise std::length_error while the rules are built.
  tool_types(std::initializer_list<int> codes);

  bool operator()(int tool_type) const noexcept;

 private:
  std::array<int, capacity> codes_{};
  std::size_t count_ = 0;
};

}  // namespace qmesprit
