#pragma once
// The add-in's registry helpers (module Registry): create a key path level by level, write a
// value, read a value back as text. Every call opens the keys it needs and closes them before it
// returns; names and texts pass through the ANSI code page, as the platform's A functions take
// them. Nothing is reported: a failed open, create, write or read leaves nothing written or gives
// the empty text. The add-in keeps its toolbar's position with them (HKEY_CURRENT_USER).
#include <cstdint>
#include <string>
#include <string_view>

namespace addin::Registry {

// Root numbers stand for the predefined root whose handle is 0x80000000 + n: 0 HKEY_CLASSES_ROOT,
// 1 HKEY_CURRENT_USER, 2 HKEY_LOCAL_MACHINE, 3 HKEY_USERS. A negative number fails with the
// overflow error, the one error these calls raise. Key paths have "\" between the names and no
// leading "\"; the empty path is the root itself.

// CreateKeyPath, then SetValue of the text as REG_SZ (its length in characters, no NUL).
void SaveValue(std::int16_t root, const std::wstring& key_path, const std::wstring& value_name,
               const std::wstring& text);
// Creates every level of the path from the root down; keys that exist stay as they are.
void CreateKeyPath(std::int16_t root, const std::wstring& key_path);
// Creates (or opens) the sub-key below the parent, when the parent opens.
void CreateKey(std::int16_t root, const std::wstring& parent_path, const std::wstring& sub_key_name);
// Writes `length` bytes of the text's ANSI form as a value of that type, when the key opens.
void SetValue(std::int16_t root, const std::wstring& key_path, const std::wstring& value_name, std::uint32_t value_type,
              const std::wstring& data, std::uint32_t length);
// The value as text: a string value up to its first NUL (a multi-string's first string, an
// expandable one unexpanded), a DWORD as signed decimal, binary data as two upper-case hex digits
// and a blank per byte; any other type, a missing value or a key that does not open for reading
// and writing gives the empty text.
std::wstring QueryValue(std::int16_t root, const std::wstring& key_path, const std::wstring& value_name);
// The text before the first delimiter, which is taken off the source together with the delimiter;
// without a delimiter the whole source, which is left empty.
std::wstring SplitFirst(std::wstring& source, std::wstring_view delimiter);

}  // namespace addin::Registry
