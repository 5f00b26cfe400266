// The registry calls over the current store: each call checks its rights, reads the hive afresh and,
// when it changes something, makes the change as one update of the store.
#include "platform/registry/registry.h"

#include <algorithm>
#include <cstring>

#include "platform/registry/store.h"
#include "platform/text/text.h"

namespace platform::registry {
namespace {

// The standard right to delete an object; KEY_ALL_ACCESS holds it.
constexpr access_mask delete_right = 0x00010000;

// The key a call addresses below an open parent.
struct target {
  // The parent's path followed by the relative names.
  key_path path;      // from the hive's root
  // create_key walks these names below the parent, checking and creating each missing key.
  key_path relative;  // from the parent
};

// Fails with 6 for a closed parent and 87 for a path with an empty name. Whether the key exists is
// not checked. For parent {Software} and "A\B", path is {Software, A, B} and relative is {A, B}.
win32_error resolve(const key_handle& parent, std::wstring_view relative, target& target) {
  if (!parent.is_open()) return win32::invalid_handle;
  auto names = split_key_path(relative);
  if (!names) return win32::invalid_parameter;
  target.path = parent.path();
  target.path.insert(target.path.end(), names->begin(), names->end());
  target.relative = std::move(*names);
  return win32::success;
}

// The handle must hold the rights, and the store must still grant them.
win32_error check_rights(const key_handle& key, access_mask rights) {
  // A handle opened with KEY_READ (0x00020019) lacks the 0x0002 bit, so a set_value through it
  // gives 5 even where the store would allow it.
  if (!key.is_open()) return win32::invalid_handle;
  if ((key.access() & rights) != rights || key.store()->denies(key.hive(), key.path(), rights))
    return win32::access_denied;
  return win32::success;
}

// Reads the key's hive; a key removed since it was opened gives 1018.
win32_error load_key(const key_handle& key, key_node& root, const key_node*& node) {
  // node points into root, so the caller's root must outlive every use of node.
  if (const win32_error loaded = key.store()->load(key.hive(), root); loaded != win32::success) return loaded;
  node = root.find(key.path());
  return node ? win32::success : win32::key_deleted;
}

// The value is copied out so the loaded tree can be dropped. A name matching no value, ignoring
// case, gives 2.
win32_error read_value(const key_handle& key, std::wstring_view name, value_entry& value) {
  if (const win32_error allowed = check_rights(key, KEY_QUERY_VALUE); allowed != win32::success) return allowed;
  key_node root;
  const key_node* node = nullptr;
  if (const win32_error loaded = load_key(key, root, node); loaded != win32::success) return loaded;
  const value_entry* found = node->find_value(name);
  if (!found) return win32::file_not_found;
  value = *found;
  return win32::success;
}

// Changes the key's own node in one update of its hive.
win32_error change_key(const key_handle& key, const std::function<win32_error(key_node&)>& change) {
  // The node is looked up again in the tree handed to update, so a key deleted since the handle
  // was opened gives 1018. The modified flag is set only when the change succeeds, so a failed
  // change, such as deleting a missing value, reports no modification.
  return key.store()->update(key.hive(), [&](key_node& root, bool& modified) {
    key_node* node = root.find(key.path());
    if (!node) return win32::key_deleted;
    const win32_error changed = change(*node);
    modified = changed == win32::success;
    return changed;
  });
}

// String data is decoded from UTF-16LE and re-encoded in the ANSI code page; all other types pass
// through unchanged.
std::vector<std::uint8_t> stored_to_ansi(data_type type, std::vector<std::uint8_t> data) {
  if (!is_string_type(type)) return data;
  const std::string ansi = text::wide_to_ansi(text::utf16le_to_wide(data.data(), data.size()));
  return {ansi.begin(), ansi.end()};
}

// The reverse of stored_to_ansi, used by the narrow set_value.
std::vector<std::uint8_t> ansi_to_stored(data_type type, std::span<const std::uint8_t> data) {
  if (!is_string_type(type)) return {data.begin(), data.end()};
  return text::wide_to_utf16le(text::ansi_to_wide({reinterpret_cast<const char*>(data.data()), data.size()}));
}

// Data without size gives 87. needed is the size after any narrow conversion, so stored "ab"
// without a NUL is reported as 4 bytes by the wide form and 2 by the narrow form.
win32_error query(const key_handle& key, std::wstring_view name, bool ansi, data_type* type, std::uint8_t* data,
                  std::uint32_t* size) {
  if (data && !size) return win32::invalid_parameter;
  value_entry value;
  if (const win32_error read = read_value(key, name, value); read != win32::success) return read;
  const std::vector<std::uint8_t> bytes = ansi ? stored_to_ansi(value.type, std::move(value.data)) : value.data;
  const auto needed = static_cast<std::uint32_t>(bytes.size());
  if (type) *type = value.type;
  if (data) {
    // fits is taken before *size is overwritten. With a 4-byte buffer and 6 bytes of data, *size
    // becomes 6, 234 is returned, the type is already filled in, and nothing is copied.
    const bool fits = *size >= needed;
    *size = needed;
    if (!fits) return win32::more_data;
    std::copy(bytes.begin(), bytes.end(), data);
  } else if (size) {
    *size = needed;
  }
  return win32::success;
}

}  // namespace

// --- Hives and handles --------------------------------------------------------------------------------

std::optional<hive_id> hive_from_handle(std::uint32_t handle) {
  // 0x80000001 gives current_user; any value outside the four roots gives nothing.
  for (hive_id hive : all_hives)
    if (static_cast<std::uint32_t>(hive) == handle) return hive;
  return std::nullopt;
}

std::string_view hive_name(hive_id hive) {
  switch (hive) {
    case hive_id::classes_root: return "HKEY_CLASSES_ROOT";
    case hive_id::current_user: return "HKEY_CURRENT_USER";
    case hive_id::local_machine: return "HKEY_LOCAL_MACHINE";
    case hive_id::users: return "HKEY_USERS";
  }
  return "";
}

// The root key, with an empty path and KEY_ALL_ACCESS, bound to whichever store is current at
// construction.
key_handle::key_handle(hive_id hive) : key_handle(current_store(), hive, {}, KEY_ALL_ACCESS) {}

key_handle::key_handle(std::shared_ptr<registry_store> store, hive_id hive, key_path path, access_mask access)
    : store_(std::move(store)), hive_(hive), path_(std::move(path)), access_(access) {}

// --- Keys ---------------------------------------------------------------------------------------------

win32_error open_key(const key_handle& parent, std::wstring_view path, access_mask access, key_handle& key) {
  // The steps are: resolve the path, apply the store's deny check for the requested rights at the
  // target, load the hive, and require the target to exist, giving 2 otherwise. Only the store's
  // check is applied here; the parent handle's own mask is not consulted.
  target target;
  win32_error result = resolve(parent, path, target);
  if (result == win32::success && parent.store()->denies(parent.hive(), target.path, access))
    result = win32::access_denied;
  key_node root;
  if (result == win32::success) result = parent.store()->load(parent.hive(), root);
  if (result == win32::success && !root.find(target.path)) result = win32::file_not_found;
  // `key` may be `parent` itself, so it is replaced only at the end.
  key = result == win32::success ? key_handle(parent.store(), parent.hive(), std::move(target.path), access)
                                 : key_handle();
  return result;
}

// Within one update, walks from the parent's node through the relative names. Each missing key
// needs KEY_CREATE_SUB_KEY in the parent handle and must not be denied at the key above it. For
// parent {Software} and "A\B" with A present, only B is created, and the check is made at
// {Software, A}.
win32_error create_key(const key_handle& parent, std::wstring_view path, access_mask access, key_handle& key,
                       bool* created) {
  target target;
  win32_error result = resolve(parent, path, target);
  if (result == win32::success && parent.store()->denies(parent.hive(), target.path, access))
    result = win32::access_denied;
  bool added_any = false;
  if (result == win32::success) {
    result = parent.store()->update(parent.hive(), [&](key_node& root, bool& modified) {
      // The parent is found in the freshly loaded tree, so a parent deleted since it was opened
      // gives 1018.
      key_node* node = root.find(parent.path());
      if (!node) return win32::key_deleted;
      key_path reached = parent.path();
      for (const auto& name : target.relative) {
        key_node* next = node->find_subkey(name);
        if (!next) {
          if ((parent.access() & KEY_CREATE_SUB_KEY) == 0 ||
              parent.store()->denies(parent.hive(), reached, KEY_CREATE_SUB_KEY))
            return win32::access_denied;
          next = &node->subkey(name);
          modified = added_any = true;
        }
        reached.push_back(name);
        node = next;
      }
      return win32::success;
    });
  }
  // created is true only when the update succeeded and at least one key was added; opening an
  // existing key leaves it false.
  if (created) *created = result == win32::success && added_any;
  key = result == win32::success ? key_handle(parent.store(), parent.hive(), std::move(target.path), access)
                                 : key_handle();
  return result;
}

win32_error delete_key(const key_handle& parent, std::wstring_view path) {
  target target;
  if (const win32_error resolved = resolve(parent, path, target); resolved != win32::success) return resolved;
  // The empty path would name the parent itself, which this call refuses with 87.
  if (target.relative.empty()) return win32::invalid_parameter;
  // Deleting a key changes it: refused where its values may not be changed or it may not be deleted.
  if (parent.store()->denies(parent.hive(), target.path, KEY_SET_VALUE | delete_right)) return win32::access_denied;
  // The key that holds the one being deleted: {Software, A, B} gives {Software, A}.
  const key_path container(target.path.begin(), target.path.end() - 1);
  return parent.store()->update(parent.hive(), [&](key_node& root, bool& modified) {
    key_node* holder = root.find(container);
    const key_node* doomed = holder ? holder->find_subkey(target.path.back()) : nullptr;
    if (!doomed) return win32::file_not_found;
    if (!doomed->subkeys.empty()) return win32::access_denied;
    modified = holder->remove_subkey(target.path.back());
    return win32::success;
  });
}

// Indexes follow the stored subkey order, which subkey() keeps sorted ignoring case. The hive is
// read afresh on each call, so a change between calls can shift the indexes.
win32_error enum_key(const key_handle& key, std::uint32_t index, std::wstring& name) {
  if (const win32_error allowed = check_rights(key, KEY_ENUMERATE_SUB_KEYS); allowed != win32::success) return allowed;
  key_node root;
  const key_node* node = nullptr;
  if (const win32_error loaded = load_key(key, root, node); loaded != win32::success) return loaded;
  if (index >= node->subkeys.size()) return win32::no_more_items;
  name = node->subkeys[index].name;
  return win32::success;
}

// --- Values -------------------------------------------------------------------------------------------

win32_error query_value(const key_handle& key, std::wstring_view name, data_type* type, std::uint8_t* data,
                        std::uint32_t* size) {
  return query(key, name, false, type, data, size);
}

// The same rights check and errors as query_value, without buffer sizes.
win32_error get_value(const key_handle& key, std::wstring_view name, data_type& type, std::vector<std::uint8_t>& data) {
  value_entry value;
  if (const win32_error read = read_value(key, name, value); read != win32::success) return read;
  type = value.type;
  data = std::move(value.data);
  return win32::success;
}

// The handle's rights are checked before the update. The update then finds the node again and
// replaces any value of the same name, ignoring case, in place.
win32_error set_value(const key_handle& key, std::wstring_view name, data_type type,
                      std::span<const std::uint8_t> data) {
  if (const win32_error allowed = check_rights(key, KEY_SET_VALUE); allowed != win32::success) return allowed;
  return change_key(key, [&](key_node& node) {
    node.put_value(name, type, {data.begin(), data.end()});
    return win32::success;
  });
}

win32_error delete_value(const key_handle& key, std::wstring_view name) {
  if (const win32_error allowed = check_rights(key, KEY_SET_VALUE); allowed != win32::success) return allowed;
  // A missing value gives 2, and the update is told nothing was modified.
  return change_key(key,
                    [&](key_node& node) { return node.remove_value(name) ? win32::success : win32::file_not_found; });
}

win32_error enum_value(const key_handle& key, std::uint32_t index, std::wstring& name, data_type* type) {
  if (const win32_error allowed = check_rights(key, KEY_QUERY_VALUE); allowed != win32::success) return allowed;
  key_node root;
  const key_node* node = nullptr;
  if (const win32_error loaded = load_key(key, root, node); loaded != win32::success) return loaded;
  // put_value appends new names and replaces existing ones in place, so index order is the order
  // in which names were first written.
  if (index >= node->values.size()) return win32::no_more_items;
  name = node->values[index].name;
  if (type) *type = node->values[index].type;
  return win32::success;
}

// --- Narrow forms -------------------------------------------------------------------------------------

win32_error open_key(const key_handle& parent, std::string_view path, access_mask access, key_handle& key) {
  // The narrow forms convert names from the ANSI code page and call the wide forms.
  return open_key(parent, text::ansi_to_wide(path), access, key);
}

win32_error create_key(const key_handle& parent, std::string_view path, access_mask access, key_handle& key,
                       bool* created) {
  return create_key(parent, text::ansi_to_wide(path), access, key, created);
}

win32_error delete_key(const key_handle& parent, std::string_view path) {
  return delete_key(parent, text::ansi_to_wide(path));
}

win32_error enum_key(const key_handle& key, std::uint32_t index, std::string& name) {
  std::wstring wide_name;
  const win32_error result = enum_key(key, index, wide_name);
  // name is written only on success, so a failure, including 259, leaves it as it was.
  if (result == win32::success) name = text::wide_to_ansi(wide_name);
  return result;
}

win32_error query_value(const key_handle& key, std::string_view name, data_type* type, std::uint8_t* data,
                        std::uint32_t* size) {
  return query(key, text::ansi_to_wide(name), true, type, data, size);
}

win32_error set_value(const key_handle& key, std::string_view name, data_type type,
                      std::span<const std::uint8_t> data) {
  // String data is converted as well as the name, byte for byte as given, so the stored value ends
  // in a NUL only when the ANSI bytes did.
  return set_value(key, text::ansi_to_wide(name), type, ansi_to_stored(type, data));
}

win32_error delete_value(const key_handle& key, std::string_view name) {
  return delete_value(key, text::ansi_to_wide(name));
}

win32_error enum_value(const key_handle& key, std::uint32_t index, std::string& name, data_type* type) {
  std::wstring wide_name;
  const win32_error result = enum_value(key, index, wide_name, type);
  if (result == win32::success) name = text::wide_to_ansi(wide_name);
  return result;
}

// --- Value data ---------------------------------------------------------------------------------------

std::vector<std::uint8_t> string_data(std::wstring_view text, bool terminated) {
  // L"ab" gives 61 00 62 00 00 00, or 4 bytes without the terminator.
  std::vector<std::uint8_t> data = text::wide_to_utf16le(text);
  if (terminated) data.insert(data.end(), {0, 0});
  return data;
}

// {L"a", L"b"} gives 61 00 00 00 62 00 00 00 00 00, and an empty list gives 00 00.
std::vector<std::uint8_t> multi_string_data(const std::vector<std::wstring>& strings) {
  std::vector<std::uint8_t> data;
  for (const auto& s : strings) {
    const auto part = string_data(s);
    data.insert(data.end(), part.begin(), part.end());
  }
  data.insert(data.end(), {0, 0});
  return data;
}

std::vector<std::uint8_t> dword_data(std::uint32_t value) {
  // 0x12345678 gives 78 56 34 12.
  return {static_cast<std::uint8_t>(value), static_cast<std::uint8_t>(value >> 8),
          static_cast<std::uint8_t>(value >> 16), static_cast<std::uint8_t>(value >> 24)};
}

std::uint32_t dword_of(std::span<const std::uint8_t> data) {
  std::uint32_t value = 0;
  // {05} gives 5, and {01, 02, 03, 04, 05} gives 0x04030201.
  for (std::size_t i = 0; i < 4 && i < data.size(); ++i) value |= static_cast<std::uint32_t>(data[i]) << (8 * i);
  return value;
}

std::optional<std::uint32_t> get_dword(const key_handle& key, std::wstring_view name) {
  data_type type = REG_NONE;
  std::vector<std::uint8_t> data;
  // Every failure, including missing rights or a closed handle, becomes nothing.
  if (get_value(key, name, type, data) != win32::success || type != REG_DWORD || data.size() != 4) return std::nullopt;
  return dword_of(data);
}

std::wstring text_of(std::span<const std::uint8_t> data) {
  std::wstring text = text::utf16le_to_wide(data.data(), data.size());
  // Cutting at the first NUL drops the terminator, so REG_MULTI_SZ data gives only its first
  // string.
  if (const auto nul = text.find(L'\0'); nul != std::wstring::npos) text.resize(nul);
  return text;
}

}  // namespace platform::registry
