/*
 * Holds the denial list that every store shares, the in-memory store, and the process-wide slot
 * that current_store() reads and store_override swaps. The denials, the memory store's hives and
 * the slot each sit behind their own mutex. An override saves the store it displaces and puts it
 * back when it is destroyed, so nested overrides must end in the reverse order of their start.
 */
#include <cstdlib>
#include <utility>

#include "platform/registry/store.h"
#include "platform/system/user_name.h"

namespace platform::registry {

// --- Denials ------------------------------------------------------------------------------------------

void registry_store::deny(hive_id hive, std::wstring_view path, access_mask rights) {
  std::lock_guard lock(denials_mutex_);
  // A path that split_key_path refuses is stored as the empty path, which is the hive's root, so
  // that denial covers the whole hive.
  denials_.push_back(denial{hive, split_key_path(path).value_or(key_path{}), rights});
}

void registry_store::allow_all() {
  std::lock_guard lock(denials_mutex_);
  denials_.clear();
}

bool registry_store::denies(hive_id hive, const key_path& path, access_mask rights) const {
  // KEY_READ and KEY_WRITE both carry READ_CONTROL, so it alone never decides.
  rights &= ~READ_CONTROL;
  std::lock_guard lock(denials_mutex_);
  for (const auto& d : denials_)
    if (d.hive == hive && (d.rights & rights) != 0 && is_within(path, d.path)) return true;
  return false;
}

// --- In memory ----------------------------------------------------------------------------------------

win32_error memory_store::load(hive_id hive, key_node& root) {
  std::lock_guard lock(mutex_);
  root = key_node{};
  for (const auto& [h, tree] : hives_)
    if (h == hive) root = tree;
  return win32::success;
}

win32_error memory_store::update(hive_id hive, const change& change) {
  std::lock_guard lock(mutex_);
  key_node* tree = nullptr;
  for (auto& [h, t] : hives_)
    if (h == hive) tree = &t;
  // Work on a copy so a change that fails half-way leaves the hive as it was.
  key_node copy = tree ? *tree : key_node{};
  bool modified = false;
  const win32_error result = change(copy, modified);
  // A change that fails or alters nothing returns here, so a hive that was never written is not
  // added to the list.
  if (result != win32::success || !modified) return result;
  if (tree) *tree = std::move(copy);
  else hives_.emplace_back(hive, std::move(copy));
  return win32::success;
}

// --- The current store --------------------------------------------------------------------------------

std::filesystem::path default_registry_folder() {
  if (const char* dir = std::getenv("QM_REGISTRY_DIR"); dir && *dir) return dir;
  return home_folder() / ".quillmark" / "registry";
}

namespace {

std::mutex current_mutex;

std::shared_ptr<registry_store>& current_slot() {
  // Built on first use; with no folder given, this file_store follows default_registry_folder() at
  // each call.
  static std::shared_ptr<registry_store> store = std::make_shared<file_store>();
  return store;
}

}  // namespace

std::shared_ptr<registry_store> current_store() {
  std::lock_guard lock(current_mutex);
  // The caller gets its own reference, so the store stays alive even if the override that
  // installed it ends in the meantime.
  return current_slot();
}

store_override::store_override(std::shared_ptr<registry_store> store) {
  std::lock_guard lock(current_mutex);
  previous_ = std::exchange(current_slot(), std::move(store));
}

store_override::~store_override() {
  std::lock_guard lock(current_mutex);
  current_slot() = std::move(previous_);
}

}  // namespace platform::registry
