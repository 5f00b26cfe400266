#pragma once
// The ordered list behind DxfEntities and DxfLayers: positions count from 1, items are shared
// references, and insertion before or after a position follows one rule for both collections.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "shapeload/dxf/dxf_error.h"

namespace shapeload {

template <class t_type>
class positional_list {
 public:
  using Item = std::shared_ptr<t_type>;
  using const_iterator = typename std::vector<Item>::const_iterator;

  std::int32_t Count() const { return static_cast<std::int32_t>(items_.size()); }

  // The item at a position; none when there is no such position.
  Item at(std::int64_t position) const {
    if (position < 1 || position > Count()) return nullptr;
    return items_[static_cast<std::size_t>(position - 1)];
  }

  // `before` given: at the end when it lies beyond Count, else in front of that position.
  // Else `after` given: behind that position when it is at most Count, else at the end.
  // Neither: at the end. A position below 1 that reaches the insertion raises run-time error 5.
  void insert(Item item, std::optional<std::int32_t> before, std::optional<std::int32_t> after) {
    if (!item) throw dxf_error(platform::run_time_error::object_not_set);
    std::int64_t index = Count();  // zero-based insertion index; the end by default
    if (before) {
      if (*before <= Count()) index = require_position(*before) - 1;
    } else if (after) {
      if (*after <= Count()) index = require_position(*after);
    }
    items_.insert(items_.begin() + index, std::move(item));
  }

  // Removes the item at a position; a position that does not exist raises run-time error 5.
  void remove_at(std::int64_t position) {
    if (position < 1 || position > Count()) throw dxf_error(platform::run_time_error::invalid_procedure_call);
    items_.erase(items_.begin() + (position - 1));
  }

  void RemoveAll() { items_.clear(); }

  const_iterator begin() const { return items_.begin(); }
  const_iterator end() const { return items_.end(); }

 private:
  static std::int64_t require_position(std::int32_t position) {
    if (position < 1) throw dxf_error(platform::run_time_error::invalid_procedure_call);
    return position;
  }

  std::vector<Item> items_;
};

}  // namespace shapeload
