/*
 * Finds and edits the in-memory key tree. Subkeys and values are matched by name without regard to
 * case, through a linear search. New subkeys are inserted in case-folded order, so the list stays
 * sorted; new values are appended, so they keep the order in which they were first written.
 * split_key_path and is_within work on paths held as lists of names.
 */
#include <algorithm>

#include "platform/registry/store.h"
#include "platform/text/text.h"

namespace platform::registry {
namespace {

// One template serves both the const and non-const find. The empty path gives the node itself, and
// the first missing name gives nullptr.
template <typename node_type>
node_type* find_in(node_type& node, const key_path& path) {
  node_type* current = &node;
  for (const auto& name : path) {
    current = current->find_subkey(name);
    if (!current) return nullptr;
  }
  return current;
}

// Returns the first item whose name matches ignoring case; subkey and put_value reuse an existing
// match rather than add a second one.
template <typename container_type>
auto position_of(container_type& items, std::wstring_view name) {
  return std::find_if(items.begin(), items.end(), [name](const auto& item) { return text::iequals(item.name, name); });
}

template <typename container_type>
auto* find_named(container_type& items, std::wstring_view name) {
  auto it = position_of(items, name);
  return it == items.end() ? nullptr : &*it;
}

template <typename container_type>
bool remove_named(container_type& items, std::wstring_view name) {
  auto it = position_of(items, name);
  if (it == items.end()) return false;
  items.erase(it);
  return true;
}

}  // namespace

key_node* key_node::find(const key_path& path) { return find_in(*this, path); }
const key_node* key_node::find(const key_path& path) const { return find_in(*this, path); }

key_node* key_node::find_subkey(std::wstring_view name) { return find_named(subkeys, name); }
const key_node* key_node::find_subkey(std::wstring_view name) const { return find_named(subkeys, name); }

// When no subkey matches, the new one goes before the first subkey whose folded name sorts after
// it, so adding "beta" to Alpha and Gamma places it between them. The caller's spelling is kept.
key_node& key_node::subkey(std::wstring_view name) {
  if (auto* existing = find_subkey(name)) return *existing;
  const std::wstring folded = text::fold_case(name);
  auto place = std::find_if(subkeys.begin(), subkeys.end(),
                            [&folded](const key_node& k) { return text::fold_case(k.name) > folded; });
  key_node node;
  node.name = std::wstring(name);
  return *subkeys.insert(place, std::move(node));
}

bool key_node::remove_subkey(std::wstring_view name) { return remove_named(subkeys, name); }

value_entry* key_node::find_value(std::wstring_view name) { return find_named(values, name); }
const value_entry* key_node::find_value(std::wstring_view name) const { return find_named(values, name); }

// A replaced value keeps its position and the case its name was first written with.
void key_node::put_value(std::wstring_view name, data_type type, std::vector<std::uint8_t> data) {
  if (auto* existing = find_value(name)) {
    existing->type = type;
    existing->data = std::move(data);
    return;
  }
  values.push_back(value_entry{std::wstring(name), type, std::move(data)});
}

bool key_node::remove_value(std::wstring_view name) { return remove_named(values, name); }

// "A\B\" gives {A, B}, and the empty path gives the root. Doubled or leading separators, as in
// "A\\B" or "\A", make an empty name and give nothing.
std::optional<key_path> split_key_path(std::wstring_view path) {
  key_path names;
  if (path.empty()) return names;
  if (path.back() == L'\\') path.remove_suffix(1);
  for (const std::wstring_view name : text::split(path, L'\\')) {
    if (name.empty()) return std::nullopt;
    names.emplace_back(name);
  }
  return names;
}

// True when the ancestor's names are a prefix of the path's names, compared ignoring case, so a
// path lies within itself and every path lies within the root.
bool is_within(const key_path& path, const key_path& ancestor) {
  return ancestor.size() <= path.size() &&
         std::equal(ancestor.begin(), ancestor.end(), path.begin(),
                    [](const std::wstring& a, const std::wstring& b) { return text::iequals(a, b); });
}

}  // namespace platform::registry
