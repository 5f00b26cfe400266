#pragma once
// The registry: hives of keys, each key holding typed values and subkeys. Calls follow the Win32
// registry functions: they return a Win32 error code (0 success, 2 key or value not found, 5 access
// denied, 6 closed handle, 87 bad parameter, 234 buffer too small, 259 no more items, 1012 hive
// unreadable, 1013 hive unwritable, 1018 key deleted under an open handle). Key paths and value
// names compare without regard to case and keep the case they were first written with; the empty
// value name is the key's default value.
//
// Every call has a wide form (names as wide text, string data as the stored UTF-16LE bytes) and a
// narrow form that behaves like the A functions: names in the ANSI code page, and string data
// converted between the ANSI code page and UTF-16 on the way in and out.
//
// Where the hives live is the business of the store (platform/registry/store.h).
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/system/error_codes.h"

namespace platform::registry {

// --- Value types ----------------------------------------------------------------------------------
using data_type = std::uint32_t;
inline constexpr data_type REG_NONE = 0;
inline constexpr data_type REG_SZ = 1;
inline constexpr data_type REG_EXPAND_SZ = 2;
inline constexpr data_type REG_BINARY = 3;
inline constexpr data_type REG_DWORD = 4;
inline constexpr data_type REG_MULTI_SZ = 7;

// The types whose data are UTF-16 text, which the narrow calls convert.
constexpr bool is_string_type(data_type type) {
  return type == REG_SZ || type == REG_EXPAND_SZ || type == REG_MULTI_SZ;
}

// --- Access rights ----------------------------------------------------------------------------------
using access_mask = std::uint32_t;
inline constexpr access_mask KEY_QUERY_VALUE = 0x0001;
inline constexpr access_mask KEY_SET_VALUE = 0x0002;
inline constexpr access_mask KEY_CREATE_SUB_KEY = 0x0004;
inline constexpr access_mask KEY_ENUMERATE_SUB_KEYS = 0x0008;
inline constexpr access_mask KEY_NOTIFY = 0x0010;
inline constexpr access_mask KEY_CREATE_LINK = 0x0020;
inline constexpr access_mask READ_CONTROL = 0x00020000;
inline constexpr access_mask KEY_READ = 0x00020019;
inline constexpr access_mask KEY_WRITE = 0x00020006;
inline constexpr access_mask KEY_ALL_ACCESS = 0x000F003F;

// --- Hives ----------------------------------------------------------------------------------------
enum class hive_id : std::uint32_t {
  classes_root = 0x80000000u,
  current_user = 0x80000001u,
  local_machine = 0x80000002u,
  users = 0x80000003u,
};
inline constexpr hive_id all_hives[] = {hive_id::classes_root, hive_id::current_user, hive_id::local_machine,
                                        hive_id::users};

// The hive of a predefined root handle value (0x80000000..0x80000003), as callers that carry the
// root as a 32-bit integer hold it; a signed value is cast to its 32 bits first.
std::optional<hive_id> hive_from_handle(std::uint32_t handle);
// "HKEY_CURRENT_USER" and so on.
std::string_view hive_name(hive_id hive);

// Names of a key below its hive's root, outermost first; empty for the root itself.
using key_path = std::vector<std::wstring>;

class registry_store;

// An open key. Closing is the destructor; moving hands the key on. A key stays bound to the store
// that was current when it was opened. A hive converts to its root key, which is always open with
// every right, as the predefined handles are.
class key_handle {
 public:
  key_handle() = default;
  key_handle(hive_id hive);  // NOLINT(google-explicit-constructor): a hive stands for its root key
  key_handle(std::shared_ptr<registry_store> store, hive_id hive, key_path path, access_mask access);
  key_handle(key_handle&&) noexcept = default;
  key_handle& operator=(key_handle&&) noexcept = default;
  key_handle(const key_handle&) = delete;
  key_handle& operator=(const key_handle&) = delete;
  ~key_handle() = default;

  bool is_open() const { return store_ != nullptr; }
  void close() { *this = key_handle(); }

  hive_id hive() const { return hive_; }
  const key_path& path() const { return path_; }
  access_mask access() const { return access_; }
  const std::shared_ptr<registry_store>& store() const { return store_; }

 private:
  std::shared_ptr<registry_store> store_;
  hive_id hive_ = hive_id::current_user;
  key_path path_;
  access_mask access_ = 0;
};

// --- Keys -------------------------------------------------------------------------------------------
// Paths are relative to `parent`, with "\" between names; the empty path names `parent` itself and
// one trailing "\" is ignored. On failure `key` is closed.
win32_error open_key(const key_handle& parent, std::wstring_view path, access_mask access, key_handle& key);
win32_error open_key(const key_handle& parent, std::string_view path, access_mask access, key_handle& key);

// Opens the key, creating it and every missing parent first. `created` tells whether it was new.
// Creating needs KEY_CREATE_SUB_KEY on `parent`; opening an existing key does not.
win32_error create_key(const key_handle& parent, std::wstring_view path, access_mask access, key_handle& key,
                       bool* created = nullptr);
win32_error create_key(const key_handle& parent, std::string_view path, access_mask access, key_handle& key,
                       bool* created = nullptr);

// Deletes a key that has no subkeys (one with subkeys gives 5), with its values.
win32_error delete_key(const key_handle& parent, std::wstring_view path);
win32_error delete_key(const key_handle& parent, std::string_view path);

// Name of the subkey at `index` in case-insensitive name order; 259 past the last one.
// Needs KEY_ENUMERATE_SUB_KEYS.
win32_error enum_key(const key_handle& key, std::uint32_t index, std::wstring& name);
win32_error enum_key(const key_handle& key, std::uint32_t index, std::string& name);

// --- Values -----------------------------------------------------------------------------------------
// RegQueryValueEx: any of `type`, `data`, `size` may be null. Without `data`, `*size` receives the
// data size. With `data`, `*size` is the buffer size in bytes on entry and the data size on return;
// a buffer too small gives 234 with the needed size (and the type) filled in. Needs KEY_QUERY_VALUE.
// The wide form gives the stored bytes; the narrow form gives string data in the ANSI code page.
win32_error query_value(const key_handle& key, std::wstring_view name, data_type* type, std::uint8_t* data,
                        std::uint32_t* size);
win32_error query_value(const key_handle& key, std::string_view name, data_type* type, std::uint8_t* data,
                        std::uint32_t* size);

// The whole value at once (wide form, stored bytes).
win32_error get_value(const key_handle& key, std::wstring_view name, data_type& type, std::vector<std::uint8_t>& data);

// RegSetValueEx: stores `data` exactly as given (wide form) or, for string types, the ANSI bytes
// converted to UTF-16LE (narrow form), so a terminating NUL is stored only when it is given.
// Needs KEY_SET_VALUE.
win32_error set_value(const key_handle& key, std::wstring_view name, data_type type,
                      std::span<const std::uint8_t> data);
win32_error set_value(const key_handle& key, std::string_view name, data_type type, std::span<const std::uint8_t> data);

// Needs KEY_SET_VALUE.
win32_error delete_value(const key_handle& key, std::wstring_view name);
win32_error delete_value(const key_handle& key, std::string_view name);

// Name (and type) of the value at `index` in the order the values were first written; 259 past
// the last one. Needs KEY_QUERY_VALUE.
win32_error enum_value(const key_handle& key, std::uint32_t index, std::wstring& name, data_type* type = nullptr);
win32_error enum_value(const key_handle& key, std::uint32_t index, std::string& name, data_type* type = nullptr);

// --- Value data as the platform lays it out ---------------------------------------------------------
// UTF-16LE text, with a terminating NUL when `terminated`.
std::vector<std::uint8_t> string_data(std::wstring_view text, bool terminated = true);
// Each string NUL-terminated, then one more NUL.
std::vector<std::uint8_t> multi_string_data(const std::vector<std::wstring>& strings);
// Four bytes, little endian.
std::vector<std::uint8_t> dword_data(std::uint32_t value);
// The number in REG_DWORD data: its first four bytes, little endian, as a read into a zeroed
// four-byte buffer gives it (bytes the data lacks count as 0, bytes beyond the fourth are not read).
std::uint32_t dword_of(std::span<const std::uint8_t> data);
// A REG_DWORD value of exactly four bytes, as RegGetValue reads it; nothing when the value is
// missing, unreadable, of another type or of another size.
std::optional<std::uint32_t> get_dword(const key_handle& key, std::wstring_view name);
// The text of string data up to its first NUL or the end of the data.
std::wstring text_of(std::span<const std::uint8_t> data);

}  // namespace platform::registry
