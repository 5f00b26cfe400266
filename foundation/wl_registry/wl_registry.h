#pragma once
// WLRegistry: reads, writes and deletes single registry values. It keeps nothing between calls:
// every operation opens the key it needs, works on it and closes it. Texts cross to the registry
// in the ANSI code page, as the narrow registry functions take them. No operation shows a message
// or throws; a failure gives the empty text, False or Empty as each method says.
//
// The shape generator reads the database location with it; the tool-list import uses it for its
// own values.
#include <cstdint>
#include <string>

#include "platform/com/variant.h"

namespace ucl {

// Root key handles as the class's callers carry them: 32-bit signed integers.
inline constexpr std::int32_t hkey_current_user = static_cast<std::int32_t>(0x80000001u);
inline constexpr std::int32_t hkey_local_machine = static_cast<std::int32_t>(0x80000002u);

class WLRegistry {
 public:
  // True only when the key opened and the value was deleted. The key itself stays.
  bool deleteValue(std::int32_t reg_root, const std::wstring& str_tree, const std::wstring& sub_key_name) const;

  // Writes the value, creating the key when it is missing: a 16- or 32-bit integer (VT_I2, VT_I4,
  // VT_INT) as REG_DWORD, anything else as REG_SZ text without a terminating NUL. A VT_BOOL result:
  // True when written, False when not; Empty when the value cannot be turned into text (Null).
  platform::_variant_t setValue(std::int32_t reg_root, const std::wstring& str_tree, const std::wstring& sub_key_name,
                                const platform::_variant_t& sub_key_value) const;

  // The value as VT_BSTR text: REG_SZ and REG_EXPAND_SZ (not expanded) as stored up to the first
  // NUL, REG_DWORD in decimal (signed), any other type as the empty text. A key or value that
  // cannot be read (also data longer than 1024 bytes) gives the empty text; a text of 1024 bytes
  // without a NUL gives Empty. Empty reads as the empty text through to_text().
  platform::_variant_t getValue(std::int32_t reg_root, const std::wstring& str_tree,
                                const std::wstring& sub_key_name) const;
};

}  // namespace ucl
