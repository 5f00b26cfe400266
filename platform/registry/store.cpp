#include <cstdlib>
#include <utility>

#include "platform/registry/store.h"
#include "platform/system/user_name.h"

namespace platform::registry {

// --- Denials ------------------------------------------------------------------------------------------

void Store::deny(Hive hive, std::wstring_view path, access_mask rights) {
  std::lock_guard lock(denials_mutex_);
  denials_.push_back(Denial{hive, split_key_path(path).value_or(KeyPath{}), rights});
}

void Store::allow_all() {
  std::lock_guard lock(denials_mutex_);
  denials_.clear();
}

bool Store::denies(Hive hive, const KeyPath& path, access_mask rights) const {
  // KEY_READ and KEY_WRITE both carry READ_CONTROL, so it alone never decides.
  rights &= ~READ_CONTROL;
  std::lock_guard lock(denials_mutex_);
  for (const auto& d : denials_)
    if (d.hive == hive && (d.rights & rights) != 0 && is_within(path, d.path)) return true;
  return false;
}

// --- In memory ----------------------------------------------------------------------------------------

win32_error MemoryStore::load(Hive hive, KeyNode& root) {
  std::lock_guard lock(mutex_);
  root = KeyNode{};
  for (const auto& [h, tree] : hives_)
    if (h == hive) root = tree;
  return win32::success;
}

win32_error MemoryStore::update(Hive hive, const Change& change) {
  std::lock_guard lock(mutex_);
  KeyNode* tree = nullptr;
  for (auto& [h, t] : hives_)
    if (h == hive) tree = &t;
  // Work on a copy so a change that fails half-way leaves the hive as it was.
  KeyNode copy = tree ? *tree : KeyNode{};
  bool modified = false;
  const win32_error result = change(copy, modified);
  if (result != win32::success || !modified) return result;
  if (tree)
    *tree = std::move(copy);
  else
    hives_.emplace_back(hive, std::move(copy));
  return win32::success;
}

// --- The current store --------------------------------------------------------------------------------

std::filesystem::path default_registry_folder() {
  if (const char* dir = std::getenv("QM_REGISTRY_DIR"); dir && *dir) return dir;
  return home_folder() / ".quillmark" / "registry";
}

namespace {

std::mutex current_mutex;

std::shared_ptr<Store>& current_slot() {
  static std::shared_ptr<Store> store = std::make_shared<FileStore>();
  return store;
}

}  // namespace

std::shared_ptr<Store> current_store() {
  std::lock_guard lock(current_mutex);
  return current_slot();
}

StoreOverride::StoreOverride(std::shared_ptr<Store> store) {
  std::lock_guard lock(current_mutex);
  previous_ = std::exchange(current_slot(), std::move(store));
}

StoreOverride::~StoreOverride() {
  std::lock_guard lock(current_mutex);
  current_slot() = std::move(previous_);
}

}  // namespace platform::registry
