#pragma once
// Registry helpers. Every failed registry call raises ucl::win32_retcode with its code (2 for a
// missing key or value, 5 for a refused right); keys are held by shared owners, so callers never
// close one by hand.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/registry/registry.h"

namespace ucl::utils {

// An open key. Copies share it; the last copy closes it, so passing a key by value keeps it open
// for the call.
class registry_key {
 public:
  explicit registry_key(platform::registry::key_handle key)
      : key_(std::make_shared<const platform::registry::key_handle>(std::move(key))) {}

  const platform::registry::key_handle& handle() const noexcept { return *key_; }

 private:
  std::shared_ptr<const platform::registry::key_handle> key_;
};

// Flags of open_registry_key: the hive is HKEY_CURRENT_USER unless local_machine is set; access is
// query only unless read_write is set (then query and set).
namespace registry_flags {
inline constexpr int current_user = 0x00;
inline constexpr int local_machine = 0x01;
inline constexpr int read_write = 0x10;
}  // namespace registry_flags

registry_key open_registry_key(std::string_view key_path, int flags);

// RegQueryValueEx: without `data`, `size` receives the data size; with it, `size` is the buffer
// size on entry and the data size on return. The narrow form gives string data in the ANSI code
// page, the wide form as stored (UTF-16LE). Any failure raises, a missing value included.
void query_registry_value(const registry_key& key, std::string_view value_name, std::uint8_t* data,
                          platform::registry::data_type* type, std::uint32_t* size);
void query_registry_value(const registry_key& key, std::wstring_view value_name, std::uint8_t* data,
                          platform::registry::data_type* type, std::uint32_t* size);

// Reads a REG_SZ or REG_EXPAND_SZ value (not expanded) up to its first NUL or the end of its data,
// or a REG_DWORD value as its decimal number, into `text` and gives true. A value of any other type
// gives false and leaves `text` as it was; a missing value raises.
bool read_registry_value(registry_key key, std::string_view value_name, std::string& text);
bool read_registry_value(registry_key key, std::wstring_view value_name, std::wstring& text);

// Reads the value under HKEY_CURRENT_USER, and under HKEY_LOCAL_MACHINE when the current user's
// key lacks it (key or value missing, or of a type that is not text). Raises the failure of the
// hive that decided: the machine's when the user's had nothing, else the user's (a refused right).
bool read_registry_string(std::string_view value_name, std::string& text, std::string_view key_path);

}  // namespace ucl::utils
