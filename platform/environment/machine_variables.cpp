// Machine variables in the registry stand-in, and the broadcast that announces a change.
#include <atomic>
#include <mutex>
#include <utility>
#include <vector>

#include "platform/environment/environment.h"
#include "platform/environment/variable_name.h"
#include "platform/registry/registry.h"
#include "platform/text/text.h"

namespace platform::environment {
namespace {

using namespace platform::registry;

// Whether the machine environment already holds `value` as REG_SZ. A missing key counts as a
// missing value: the stand-in registry starts without the key that Windows always has.
win32_error holds_same_text(std::wstring_view name, std::wstring_view value, bool& same) {
  // Cleared first so that the early successes below (no key, no value) leave it false, which makes
  // the caller write the value.
  same = false;
  key_handle key;
  win32_error result = open_key(hive_id::local_machine, machine_environment_key, KEY_QUERY_VALUE, key);
  // No key yet counts as no value: success with `same` false, so the publisher goes on to create
  // the key and write.
  if (result == win32::file_not_found) return win32::success;
  if (result != win32::success) return result;
  data_type type = REG_NONE;
  std::vector<std::uint8_t> data;
  result = get_value(key, name, type, data);
  // A missing value under an existing key is handled the same way: success, and the caller writes.
  if (result == win32::file_not_found) return win32::success;
  if (result != win32::success) return result;
  // Type and text must both match: the same text as REG_EXPAND_SZ, or in another case, counts as
  // changed. Data stored with or without a terminating NUL matches alike, as the tests show.
  same = type == REG_SZ && text_of(data) == value;
  return win32::success;
}

// Counts every broadcast since the process started; atomic, because it is raised outside
// listener_mutex.
std::atomic<std::uint64_t> broadcasts{0};
// Guards current_listener only; the listener itself is called after the lock is released.
std::mutex listener_mutex;
broadcast_listener current_listener;

}  // namespace

win32_error publish_machine_variable(std::wstring_view name, std::wstring_view value, bool& written) {
  written = false;
  // Checked before the registry is touched, so a bad name gives 87 with nothing read or written.
  if (!is_valid_variable_name(name)) return win32::invalid_parameter;
  // Cut at the first NUL so the comparison, the stored data and the process copy all agree; with
  // no NUL, find gives npos and substr keeps the whole value.
  value = value.substr(0, value.find(L'\0'));

  bool same = false;
  // A failed read returns before any write, so nothing is stored, set or broadcast.
  if (const win32_error checked = holds_same_text(name, value, same); checked != win32::success) return checked;
  // Unchanged text: no write, no broadcast, and the process variable is left as it is.
  if (same) return win32::success;

  key_handle key;
  // Opens the key for writing, creating it when it is missing.
  if (const win32_error opened = create_key(hive_id::local_machine, machine_environment_key, KEY_SET_VALUE, key);
      opened != win32::success)
    return opened;
  // The `true` stores the terminating NUL; any other type under this name is replaced by REG_SZ.
  if (const win32_error stored = set_value(key, name, REG_SZ, string_data(value, true)); stored != win32::success)
    return stored;
  // Set only once the registry took the value; every failure above leaves it false.
  written = true;
  // The process copy follows the registry; the name already passed the same check that
  // set_variable makes.
  set_variable(name, value);
  // Broadcast last, so a listener already finds both the registry and the process updated.
  broadcast_setting_change(L"Environment");
  return win32::success;
}

win32_error publish_machine_variable(std::string_view name, std::string_view value, bool& written) {
  // Both texts are decoded from ANSI, then handled as wide text.
  return publish_machine_variable(text::ansi_to_wide(name), text::ansi_to_wide(value), written);
}

void broadcast_setting_change(std::wstring_view area) {
  // Counted before the listener is fetched, so the count rises even when no listener is in force.
  ++broadcasts;
  broadcast_listener listener;
  {
    std::lock_guard lock(listener_mutex);
    // Copied under the lock and called after it is released, so a listener may open or close a
    // broadcast_listener_scope without waiting on listener_mutex.
    listener = current_listener;
  }
  // An empty function means no scope is open: the broadcast is only counted.
  if (listener) listener(area);
}

std::uint64_t broadcast_count() { return broadcasts.load(); }

broadcast_listener_scope::broadcast_listener_scope(broadcast_listener listener) {
  std::lock_guard lock(listener_mutex);
  // Saves the listener in force and installs the new one; scopes nest as long as they end in
  // reverse order.
  previous_ = std::exchange(current_listener, std::move(listener));
}

broadcast_listener_scope::~broadcast_listener_scope() {
  std::lock_guard lock(listener_mutex);
  // Restores the listener that was in force when this scope began.
  current_listener = std::move(previous_);
}

}  // namespace platform::environment
