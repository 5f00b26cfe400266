#pragma once
// One registry key held open for reading and writing DWORD values, with which the dialogs keep
// their state under the user's key. The key is created when missing and closed with its holder.
#include <cstdint>
#include <string_view>

#include "platform/registry/registry.h"
#include "platform/system/error_codes.h"

namespace qmte {

class registry {
 public:
  // Creates or opens the key with all rights; a failure raises ucl::win32_retcode with its code.
  registry(platform::registry::hive_id root, std::wstring_view key_path);
  virtual ~registry() = default;
  registry(const registry&) = delete;
  registry& operator=(const registry&) = delete;

  // The stored value when it is a DWORD, else the default. The callers' values are signed (-1
  // stands for none), stored as their 32 bits.
  std::int32_t ReadDWORD(std::wstring_view name, std::int32_t default_value) const;
  platform::win32_error WriteDWORD(std::wstring_view name, std::int32_t value) const;
  platform::win32_error DeleteValue(std::wstring_view name) const;
  void Close() { key_.close(); }

 private:
  platform::registry::key_handle key_;
};

}  // namespace qmte
