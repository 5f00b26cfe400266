#pragma once
// The text form of a hive file, readable by a person and exact to the byte:
//
//   Quillmark registry hive HKEY_CURRENT_USER, format 1
//   [Software\Harlund\Quillmark]
//   "QMAppPath"=REG_SZ "C:\Quillmark%{0}"
//   "Count"=REG_DWORD 0x00000005
//   "Picture"=REG_BINARY hex:1a,00,ff
//
// Each key has a "[path]" line ("[]" is the root), followed by its values. A value line holds the
// quoted name, "=", the type (its REG_ name, or its number) and the data: string data that is exact
// UTF-16 as quoted text, four-byte REG_DWORD data as a hexadecimal number, anything else as hex bytes.
// In names and quoted text every character that would be ambiguous or invisible (%, ", [, ],
// control characters, code points UTF-8 cannot carry) is written as %{hex}, so "%{0}" is a NUL.
#include <optional>
#include <string>
#include <string_view>

#include "platform/registry/store.h"

namespace platform::registry {

std::string write_hive_text(hive_id hive, const key_node& root);
// Nothing when the text is not a hive file of this hive.
std::optional<key_node> read_hive_text(hive_id hive, std::string_view text);

}  // namespace platform::registry
