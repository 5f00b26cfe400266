#pragma once
// Collections of objects as automation clients know them: positions count from 1, and an Item or
// Remove index is either a number (a position) or a text (a key, compared without regard to
// case). A position or key that names no item fails with DISP_E_BADINDEX; an index that is
// neither fails with DISP_E_TYPEMISMATCH.
#include <algorithm>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/com/unknown.h"
#include "platform/com/variant.h"

namespace platform::com {

// What an index names: a position (from 1, not yet checked against any collection) or a key.
struct item_index {
  std::optional<long long> position;
  std::wstring key;
};
// Whole numbers are positions, reals are rounded half to even, texts are keys.
item_index read_item_index(const _variant_t& index);
[[noreturn]] void throw_bad_index();
bool keys_equal_ignoring_case(std::wstring_view a, std::wstring_view b);

// An ordered list of objects with a key each (the key function reads it from the object when it
// is asked, so a key that changes is found under its new text).
template <class item_type>
class item_list {
 public:
  using key_function = std::function<std::wstring(item_type&)>;

  item_list() = default;
  explicit item_list(key_function key_of) : key_of_(std::move(key_of)) {}

  std::size_t count() const noexcept { return items_.size(); }
  bool empty() const noexcept { return items_.empty(); }
  const std::vector<com_ptr<item_type>>& items() const noexcept { return items_; }
  auto begin() const { return items_.begin(); }
  auto end() const { return items_.end(); }

  // The 0-based place of the item an index names, or nothing.
  std::optional<std::size_t> find_place(const _variant_t& index) const {
    const item_index which = read_item_index(index);
    if (which.position) {
      if (*which.position < 1 || *which.position > static_cast<long long>(items_.size())) return std::nullopt;
      return static_cast<std::size_t>(*which.position - 1);
    }
    return find_key(which.key);
  }
  std::optional<std::size_t> find_key(std::wstring_view key) const {
    if (!key_of_) return std::nullopt;
    for (std::size_t i = 0; i < items_.size(); ++i)
      if (keys_equal_ignoring_case(key_of_(*items_[i]), key)) return i;
    return std::nullopt;
  }
  // The item, or null when the index names none.
  com_ptr<item_type> find(const _variant_t& index) const {
    const auto place = find_place(index);
    return place ? items_[*place] : nullptr;
  }
  // The item; DISP_E_BADINDEX when the index names none.
  com_ptr<item_type> item(const _variant_t& index) const {
    const auto place = find_place(index);
    if (!place) throw_bad_index();
    return items_[*place];
  }
  com_ptr<item_type> at(std::size_t place) const { return items_.at(place); }

  void add(com_ptr<item_type> item) { items_.push_back(std::move(item)); }
  // Inserts before the 0-based place (the end when it lies beyond).
  void insert(std::size_t place, com_ptr<item_type> item) {
    items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(std::min(place, items_.size())), std::move(item));
  }
  // Removes the item the index names and returns it; DISP_E_BADINDEX when there is none.
  com_ptr<item_type> remove(const _variant_t& index) {
    const auto place = find_place(index);
    if (!place) throw_bad_index();
    return remove_at(*place);
  }
  com_ptr<item_type> remove_at(std::size_t place) {
    com_ptr<item_type> removed = items_.at(place);
    items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(place));
    return removed;
  }
  void clear() { items_.clear(); }

 private:
  key_function key_of_;
  std::vector<com_ptr<item_type>> items_;
};

}  // namespace platform::com
