#include <algorithm>

#include "platform/registry/store.h"
#include "platform/text/text.h"

namespace platform::registry {
namespace {

template <typename Node>
Node* find_in(Node& node, const KeyPath& path) {
  Node* current = &node;
  for (const auto& name : path) {
    current = current->find_subkey(name);
    if (!current) return nullptr;
  }
  return current;
}

template <typename Container>
auto position_of(Container& items, std::wstring_view name) {
  return std::find_if(items.begin(), items.end(),
                      [name](const auto& item) { return text::iequals(item.name, name); });
}

template <typename Container>
auto* find_named(Container& items, std::wstring_view name) {
  auto it = position_of(items, name);
  return it == items.end() ? nullptr : &*it;
}

template <typename Container>
bool remove_named(Container& items, std::wstring_view name) {
  auto it = position_of(items, name);
  if (it == items.end()) return false;
  items.erase(it);
  return true;
}

}  // namespace

KeyNode* KeyNode::find(const KeyPath& path) { return find_in(*this, path); }
const KeyNode* KeyNode::find(const KeyPath& path) const { return find_in(*this, path); }

KeyNode* KeyNode::find_subkey(std::wstring_view name) { return find_named(subkeys, name); }
const KeyNode* KeyNode::find_subkey(std::wstring_view name) const { return find_named(subkeys, name); }

KeyNode& KeyNode::subkey(std::wstring_view name) {
  if (auto* existing = find_subkey(name)) return *existing;
  const std::wstring folded = text::fold_case(name);
  auto place = std::find_if(subkeys.begin(), subkeys.end(),
                            [&folded](const KeyNode& k) { return text::fold_case(k.name) > folded; });
  KeyNode node;
  node.name = std::wstring(name);
  return *subkeys.insert(place, std::move(node));
}

bool KeyNode::remove_subkey(std::wstring_view name) { return remove_named(subkeys, name); }

ValueEntry* KeyNode::find_value(std::wstring_view name) { return find_named(values, name); }
const ValueEntry* KeyNode::find_value(std::wstring_view name) const { return find_named(values, name); }

void KeyNode::put_value(std::wstring_view name, data_type type, std::vector<std::uint8_t> data) {
  if (auto* existing = find_value(name)) {
    existing->type = type;
    existing->data = std::move(data);
    return;
  }
  values.push_back(ValueEntry{std::wstring(name), type, std::move(data)});
}

bool KeyNode::remove_value(std::wstring_view name) { return remove_named(values, name); }

std::optional<KeyPath> split_key_path(std::wstring_view path) {
  KeyPath names;
  if (path.empty()) return names;
  if (path.back() == L'\\') path.remove_suffix(1);
  std::size_t start = 0;
  while (true) {
    const std::size_t end = path.find(L'\\', start);
    const std::wstring_view name = path.substr(start, end == std::wstring_view::npos ? path.npos : end - start);
    if (name.empty()) return std::nullopt;
    names.emplace_back(name);
    if (end == std::wstring_view::npos) return names;
    start = end + 1;
  }
}

bool is_within(const KeyPath& path, const KeyPath& ancestor) {
  return ancestor.size() <= path.size() &&
         std::equal(ancestor.begin(), ancestor.end(), path.begin(),
                    [](const std::wstring& a, const std::wstring& b) { return text::iequals(a, b); });
}

}  // namespace platform::registry
