#include "foundation/wl_registry/wl_registry.h"

#include <algorithm>
#include <array>
#include <optional>

#include "platform/registry/registry.h"
#include "platform/text/text.h"

namespace ucl {
namespace {

namespace reg = platform::registry;
using platform::_variant_t;

// Every key is opened with all rights, also for reading: a key the user may not write is not read.
constexpr reg::access_mask key_access = reg::KEY_ALL_ACCESS;
constexpr std::uint32_t value_buffer_size = 1024;

// The key below a root handle; an unknown handle or a key that does not open gives none.
std::optional<reg::key_handle> open_key(std::int32_t reg_root, const std::wstring& str_tree, bool create) {
  const auto hive = reg::hive_from_handle(static_cast<std::uint32_t>(reg_root));
  if (!hive) return std::nullopt;
  const std::string path = platform::text::wide_to_ansi(str_tree);
  reg::key_handle key;
  const platform::win32_error result = create ? reg::create_key(reg::key_handle(*hive), path, key_access, key)
                                              : reg::open_key(reg::key_handle(*hive), path, key_access, key);
  if (result != platform::win32::success) return std::nullopt;
  return key;
}

// The value as text; none when the buffer holds no NUL: a value too long to be read whole is an
// error, which getValue answers with an empty value.
std::optional<std::wstring> query_key_value(std::int32_t reg_root, const std::wstring& str_tree,
                                            const std::wstring& sub_key_name) {
  const auto key = open_key(reg_root, str_tree, false);
  if (!key) return std::wstring();
  std::array<std::uint8_t, value_buffer_size> buffer{};
  std::uint32_t size = value_buffer_size;
  reg::data_type type = reg::REG_NONE;
  if (reg::query_value(*key, platform::text::wide_to_ansi(sub_key_name), &type, buffer.data(), &size) !=
      platform::win32::success)
    return std::wstring();
  const auto nul = std::find(buffer.begin(), buffer.end(), std::uint8_t{0});
  if (nul == buffer.end()) return std::nullopt;
  switch (type) {
    case reg::REG_SZ:
    case reg::REG_EXPAND_SZ:
      return platform::text::ansi_to_wide(std::string_view(reinterpret_cast<const char*>(buffer.data()),
                                                           static_cast<std::size_t>(nul - buffer.begin())));
    case reg::REG_DWORD: return std::to_wstring(static_cast<std::int32_t>(reg::dword_of(buffer)));
    default: return std::wstring();
  }
}

bool set_key_value(std::int32_t reg_root, const std::wstring& str_tree, const std::wstring& sub_key_name,
                   reg::data_type type, const _variant_t& value) {
  // Converted before the key is touched, so a value that cannot be converted creates nothing.
  std::vector<std::uint8_t> data;
  if (type == reg::REG_DWORD) {
    data = reg::dword_data(static_cast<std::uint32_t>(value.to_int()));
  } else {
    const std::string text = platform::text::wide_to_ansi(value.to_text());
    data.assign(text.begin(), text.end());
  }
  const auto key = open_key(reg_root, str_tree, true);
  if (!key) return false;
  return reg::set_value(*key, platform::text::wide_to_ansi(sub_key_name), type, data) == platform::win32::success;
}

bool is_short_or_long_integer(const _variant_t& value) {
  return value.vt() == platform::VT_I2 || value.vt() == platform::VT_I4 || value.vt() == platform::VT_INT;
}

}  // namespace

bool WLRegistry::deleteValue(std::int32_t reg_root, const std::wstring& str_tree,
                             const std::wstring& sub_key_name) const {
  try {
    const auto key = open_key(reg_root, str_tree, false);
    return key && reg::delete_value(*key, platform::text::wide_to_ansi(sub_key_name)) == platform::win32::success;
  } catch (...) {
    return false;
  }
}

_variant_t WLRegistry::setValue(std::int32_t reg_root, const std::wstring& str_tree, const std::wstring& sub_key_name,
                                const _variant_t& sub_key_value) const {
  try {
    const reg::data_type type = is_short_or_long_integer(sub_key_value) ? reg::REG_DWORD : reg::REG_SZ;
    return _variant_t(set_key_value(reg_root, str_tree, sub_key_name, type, sub_key_value));
  } catch (...) {
    return _variant_t();
  }
}

_variant_t WLRegistry::getValue(std::int32_t reg_root, const std::wstring& str_tree,
                                const std::wstring& sub_key_name) const {
  try {
    if (auto text = query_key_value(reg_root, str_tree, sub_key_name)) return _variant_t(std::move(*text));
  } catch (...) {
  }
  return _variant_t();
}

}  // namespace ucl
