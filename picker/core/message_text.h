#pragma once
// Resource texts used as formats. The texts come from a file the user may edit, so a text that does
// not fit its arguments must not lose them: it is shown with the arguments appended.
#include <initializer_list>
#include <string>
#include <string_view>

namespace qmte {

// The format (Boost.Format syntax: %s, %d, %1% ...) filled with the arguments. When the format is
// empty or its placeholders do not fit the arguments: the format and the arguments joined by blanks.
std::wstring format_text(std::wstring_view format, std::initializer_list<std::wstring> arguments);

}  // namespace qmte
