#include "picker/settings/registry_key.h"

#include <vector>

#include "foundation/errors/checked_retcode.h"

namespace qmte {

namespace reg = platform::registry;

registry::registry(reg::Hive root, std::wstring_view key_path) {
  ucl::win32_retcode created = reg::create_key(reg::Key(root), key_path, reg::KEY_ALL_ACCESS, key_);
}

std::int32_t registry::ReadDWORD(std::wstring_view name, std::int32_t default_value) const {
  reg::data_type type = reg::REG_NONE;
  std::vector<std::uint8_t> data;
  if (reg::get_value(key_, name, type, data) != 0 || type != reg::REG_DWORD || data.size() != 4) return default_value;
  const std::uint32_t bits = static_cast<std::uint32_t>(data[0]) | static_cast<std::uint32_t>(data[1]) << 8 |
                             static_cast<std::uint32_t>(data[2]) << 16 | static_cast<std::uint32_t>(data[3]) << 24;
  return static_cast<std::int32_t>(bits);
}

platform::win32_error registry::WriteDWORD(std::wstring_view name, std::int32_t value) const {
  return reg::set_value(key_, name, reg::REG_DWORD, reg::dword_data(static_cast<std::uint32_t>(value)));
}

platform::win32_error registry::DeleteValue(std::wstring_view name) const { return reg::delete_value(key_, name); }

}  // namespace qmte
