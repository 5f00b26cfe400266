#pragma once
// The parts of a path as the INI class names them. Both "\" and "/" separate folders, and a
// leading drive ("C:") is known, so a path written for Windows splits into the same parts here.
#include <string>
#include <string_view>

namespace addin::path_parts {

// The text after the last separator; without one, the text after a drive "X:", else all of it.
std::wstring file_name(std::wstring_view path);
// The text before the last separator without a trailing separator ("C:\a.ini" gives "C:"); a path
// without a folder gives the current folder.
std::wstring folder(std::wstring_view path);
// The name before its first dot (before_dot) or after it; a name without a dot, whole.
std::wstring name_part(std::wstring_view name, bool before_dot);
// The first letter of each word upper-case, the rest lower-case ("QMEsprit" gives "Qmesprit").
std::wstring proper_case(std::wstring_view text);

}  // namespace addin::path_parts
