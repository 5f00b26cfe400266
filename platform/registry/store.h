#pragma once
// Where the registry's hives live. The registry calls go through the current store, which a test
// swaps for the length of a scope (like SQLite's VFS): an in-memory store, or a file store on a
// temporary folder. Any store can be told to deny access rights, to see what callers do when the
// platform refuses them.
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/registry/registry.h"

namespace platform::registry {

// --- The tree of one hive ---------------------------------------------------------------------------
struct value_entry {
  std::wstring name;
  data_type type = REG_NONE;
  std::vector<std::uint8_t> data;

  bool operator==(const value_entry&) const = default;
};

struct key_node {
  std::wstring name;
  std::vector<value_entry> values;  // in the order first written
  std::vector<key_node> subkeys;    // in case-insensitive name order

  bool operator==(const key_node&) const = default;

  // Look-ups compare names without regard to case.
  key_node* find(const key_path& path);
  const key_node* find(const key_path& path) const;
  key_node* find_subkey(std::wstring_view name);
  const key_node* find_subkey(std::wstring_view name) const;
  // The subkey of that name, added in its place when missing.
  key_node& subkey(std::wstring_view name);
  bool remove_subkey(std::wstring_view name);

  value_entry* find_value(std::wstring_view name);
  const value_entry* find_value(std::wstring_view name) const;
  // Replaces the data of an existing value (keeping its name as first written) or appends it.
  void put_value(std::wstring_view name, data_type type, std::vector<std::uint8_t> data);
  bool remove_value(std::wstring_view name);
};

// Splits "A\B\C" into its names. One trailing "\" is ignored; any other empty name is refused.
std::optional<key_path> split_key_path(std::wstring_view path);
// Whether `path` is `ancestor` or lies below it.
bool is_within(const key_path& path, const key_path& ancestor);

// --- Stores -----------------------------------------------------------------------------------------
class registry_store {
 public:
  virtual ~registry_store() = default;

  // The current content of a hive; a hive never written is an empty root key.
  virtual win32_error load(hive_id hive, key_node& root) = 0;

  // Changes a hive as one step that no other writer of the same store (in any process) interleaves
  // with. `change` sets `modified` when it altered the tree; nothing is stored when it fails or
  // alters nothing, and its error is the result.
  using change = std::function<win32_error(key_node& root, bool& modified)>;
  virtual win32_error update(hive_id hive, const change& change) = 0;

  // From now on, asking for any of `rights` on the key at `path` (or below it) gives 5. READ_CONTROL,
  // which KEY_READ and KEY_WRITE share, is never refused, so denying KEY_WRITE leaves KEY_READ.
  void deny(hive_id hive, std::wstring_view path, access_mask rights);
  void allow_all();
  bool denies(hive_id hive, const key_path& path, access_mask rights) const;

 private:
  struct denial {
    hive_id hive;
    key_path path;
    access_mask rights;
  };
  mutable std::mutex denials_mutex_;
  std::vector<denial> denials_;
};

// Hives held in this process only.
class memory_store final : public registry_store {
 public:
  win32_error load(hive_id hive, key_node& root) override;
  win32_error update(hive_id hive, const change& change) override;

 private:
  std::mutex mutex_;
  std::vector<std::pair<hive_id, key_node>> hives_;
};

// One text file per hive ("HKEY_CURRENT_USER.hive" ...) in a folder, created on the first write.
// Every call reads the file again, so processes sharing the folder see each other's writes at once.
// A change is made under an exclusive lock on the hive's lock file and written to a temporary file
// that then replaces the hive file, so readers see either the old or the new hive, never a part.
class file_store final : public registry_store {
 public:
  // Without a folder the store follows default_registry_folder() at every call.
  file_store() = default;
  explicit file_store(std::filesystem::path folder) : folder_(std::move(folder)) {}

  win32_error load(hive_id hive, key_node& root) override;
  win32_error update(hive_id hive, const change& change) override;

  std::filesystem::path folder() const;
  std::filesystem::path hive_file(hive_id hive) const;

 private:
  std::filesystem::path folder_;
};

// The folder named by QM_REGISTRY_DIR, else ".quillmark/registry" in the home folder.
std::filesystem::path default_registry_folder();

// The store the registry calls use: the override in force, else a file_store on the default folder.
std::shared_ptr<registry_store> current_store();

// Makes `store` the current store until the end of the scope; overrides nest.
class store_override {
 public:
  explicit store_override(std::shared_ptr<registry_store> store);
  ~store_override();
  store_override(const store_override&) = delete;
  store_override& operator=(const store_override&) = delete;

 private:
  std::shared_ptr<registry_store> previous_;
};

}  // namespace platform::registry
