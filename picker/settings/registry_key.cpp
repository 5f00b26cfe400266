/*
 * Wraps one registry key handle: the constructor creates or opens it with all access, and the
 * read, write and delete calls hand that handle straight to the platform registry functions.
 */
#include "picker/settings/registry_key.h"

#include <optional>

#include "foundation/errors/checked_retcode.h"

namespace qmte {

namespace reg = platform::registry;

registry::registry(reg::hive_id root, std::wstring_view key_path) {
  ucl::win32_retcode created = reg::create_key(reg::key_handle(root), key_path, reg::KEY_ALL_ACCESS, key_);
}

std::int32_t registry::ReadDWORD(std::wstring_view name, std::int32_t default_value) const {
  const std::optional<std::uint32_t> value = reg::get_dword(key_, name);
  // The 32 bits are reinterpreted as signed, so a stored 0xFFFFFFFF reads back as -1, the callers'
  // none.
  return value ? static_cast<std::int32_t>(*value) : default_value;
}

platform::win32_error registry::WriteDWORD(std::wstring_view name, std::int32_t value) const {
  return reg::set_value(key_, name, reg::REG_DWORD, reg::dword_data(static_cast<std::uint32_t>(value)));
}

platform::win32_error registry::DeleteValue(std::wstring_view name) const { return reg::delete_value(key_, name); }

}  // namespace qmte
