/*
 * Formats GUIDs as upper-case braced text, and parses wide text by narrowing it to ASCII and
 * reusing the constexpr narrow parser.
 */
#include "platform/com/guid.h"

#include <cstdio>

namespace platform::com {

std::string to_string(const GUID& guid) {
  char text[39];
  std::snprintf(text, sizeof text, "{%08X-%04X-%04X-%02X%02X-%02X%02X%02X%02X%02X%02X}",
                static_cast<unsigned>(guid.Data1), guid.Data2, guid.Data3, guid.Data4[0], guid.Data4[1], guid.Data4[2],
                guid.Data4[3], guid.Data4[4], guid.Data4[5], guid.Data4[6], guid.Data4[7]);
  return text;
}

std::wstring to_wstring(const GUID& guid) {
  const std::string narrow = to_string(guid);
  // The formatted text is ASCII only, so widening each char unchanged is exact.
  return {narrow.begin(), narrow.end()};
}

std::optional<GUID> parse_guid(std::wstring_view text) {
  std::string narrow;
  narrow.reserve(text.size());
  for (wchar_t c : text) {
    // Any non-ASCII character makes the text invalid, so the narrowing never changes a character.
    if (c > 0x7F) return std::nullopt;
    narrow += static_cast<char>(c);
  }
  return parse_guid(std::string_view(narrow));
}

}  // namespace platform::com
