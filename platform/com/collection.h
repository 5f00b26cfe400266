#pragma once
// Collections of objects as automation clients know them: positions count from 1, and an Item or
// Remove index is either a number (a position) or a text (a key, compared without regard to
// case). A position or key that names no item fails with DISP_E_BADINDEX; an index that is
// neither fails with DISP_E_TYPEMISMATCH.
#include <algorithm>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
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
// The same for keys that are equal without regard to case.
std::size_t key_hash_ignoring_case(std::wstring_view key);

// Whether the keys of a list's items may change while they are listed.
enum class listed_keys {
  fixed,     // an item keeps the key it entered with for as long as it is listed
  changing,  // an item may be renamed while listed: every look-up reads every key anew
};

// An ordered list of objects with a key each (the key function reads it from the object). A
// look-up by key finds the first item in list order whose key equals the text without regard to
// case; with fixed keys it costs the same however many items the list holds.
template <class item_type>
class item_list {
 public:
  using key_function = std::function<std::wstring(item_type&)>;

  item_list() = default;
  explicit item_list(key_function key_of, listed_keys keys = listed_keys::fixed)
      : key_of_(std::move(key_of)), keys_(keys) {}

  std::size_t count() const noexcept { return items_.size(); }
  bool empty() const noexcept { return items_.empty(); }
  const std::vector<com_ptr<item_type>>& items() const noexcept { return items_; }
  auto begin() const { return items_.begin(); }
  auto end() const { return items_.end(); }

  // The 0-based place of the item an index names, or nothing.
  std::optional<std::size_t> find_place(const _variant_t& index) const {
    const item_index which = read_item_index(index);
    if (which.position) return place_at(*which.position);
    const item_type* found = find_key(which.key).get();
    if (!found) return std::nullopt;
    // The first place of the first item of that key is the first place with that key.
    return static_cast<std::size_t>(
        std::find_if(items_.begin(), items_.end(), [&](const auto& item) { return item.get() == found; }) -
        items_.begin());
  }
  // The first item in list order whose key equals the text without regard to case, or null.
  com_ptr<item_type> find_key(std::wstring_view key) const {
    if (!key_of_) return nullptr;
    if (keys_ == listed_keys::changing || (!by_hash_ && items_.size() <= walked_up_to)) {
      for (const auto& item : items_)
        if (keys_equal_ignoring_case(key_of_(*item), key)) return item;
      return nullptr;
    }
    if (!by_hash_) make_index();
    const auto bucket = by_hash_->find(key_hash_ignoring_case(key));
    if (bucket == by_hash_->end()) return nullptr;
    for (item_type* item : bucket->second)
      if (keys_equal_ignoring_case(key_of_(*item), key)) return com_ptr<item_type>(item);
    return nullptr;
  }
  // The item, or null when the index names none.
  com_ptr<item_type> find(const _variant_t& index) const {
    const item_index which = read_item_index(index);
    if (!which.position) return find_key(which.key);
    const auto place = place_at(*which.position);
    return place ? items_[*place] : nullptr;
  }
  // The item; DISP_E_BADINDEX when the index names none.
  com_ptr<item_type> item(const _variant_t& index) const {
    com_ptr<item_type> found = find(index);
    if (!found) throw_bad_index();
    return found;
  }
  com_ptr<item_type> at(std::size_t place) const { return items_.at(place); }

  void add(com_ptr<item_type> item) { insert(items_.size(), std::move(item)); }
  // Inserts before the 0-based place (the end when it lies beyond).
  void insert(std::size_t place, com_ptr<item_type> item) {
    place = std::min(place, items_.size());
    // The key is read first: a key function that fails leaves the list as it was.
    const std::size_t hash = by_hash_ ? hash_of(*item) : 0;
    const bool at_end = place == items_.size();
    items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(place), item);
    if (!by_hash_) return;
    auto& bucket = (*by_hash_)[hash];
    const std::size_t entry = at_end ? bucket.size() : entries_before(bucket, place);
    bucket.insert(bucket.begin() + static_cast<std::ptrdiff_t>(entry), item.get());
  }
  // Removes the item the index names and returns it; DISP_E_BADINDEX when there is none.
  com_ptr<item_type> remove(const _variant_t& index) {
    const auto place = find_place(index);
    if (!place) throw_bad_index();
    return remove_at(*place);
  }
  com_ptr<item_type> remove_at(std::size_t place) {
    com_ptr<item_type> removed = items_.at(place);
    // An item whose key changed while it was listed is not where its key says: the index goes, to be
    // made anew from the keys as they are.
    if (by_hash_ && !unindex(place, *removed)) by_hash_.reset();
    items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(place));
    return removed;
  }
  void clear() {
    items_.clear();
    by_hash_.reset();
  }

 private:
  // A list of up to this many items is walked: each look-up reads every key, which costs no more
  // than a look-up in the index does, and the many small lists keep no index.
  static constexpr std::size_t walked_up_to = 16;

  std::optional<std::size_t> place_at(long long position) const {
    if (position < 1 || position > static_cast<long long>(items_.size())) return std::nullopt;
    return static_cast<std::size_t>(position - 1);
  }
  std::size_t hash_of(item_type& item) const { return key_hash_ignoring_case(key_of_(item)); }
  void make_index() const {
    auto made = std::make_unique<key_index>();
    for (const auto& item : items_) (*made)[hash_of(*item)].push_back(item.get());
    by_hash_ = std::move(made);
  }
  // Takes the item at the place out of the index; false when it is not where its key says.
  bool unindex(std::size_t place, item_type& item) {
    const auto bucket = by_hash_->find(hash_of(item));
    if (bucket == by_hash_->end()) return false;
    auto& entries = bucket->second;
    const std::size_t entry = place + 1 == items_.size() ? entries.size() - 1 : entries_before(entries, place);
    if (entry >= entries.size() || entries[entry] != &item) return false;
    entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(entry));
    if (entries.empty()) by_hash_->erase(bucket);
    return true;
  }
  // How many of the bucket's entries stand before the place: the occurrences of its items there
  // (an object listed twice is in its bucket twice).
  std::size_t entries_before(const std::vector<item_type*>& bucket, std::size_t place) const {
    return static_cast<std::size_t>(
        std::count_if(items_.begin(), items_.begin() + static_cast<std::ptrdiff_t>(place), [&](const auto& item) {
          return std::find(bucket.begin(), bucket.end(), item.get()) != bucket.end();
        }));
  }

  key_function key_of_;
  listed_keys keys_ = listed_keys::fixed;
  std::vector<com_ptr<item_type>> items_;
  // With fixed keys, once a look-up met more than walked_up_to items: the hash of each folded key
  // and the items with a key of that hash, in list order. None before (the many small lists of a
  // document keep no index).
  using key_index = std::unordered_map<std::size_t, std::vector<item_type*>>;
  mutable std::unique_ptr<key_index> by_hash_;
};

}  // namespace platform::com
