#include "platform/xml/single_byte_encoding.h"

#include <optional>
#include <string>
#include <string_view>

#include "platform/text/text.h"

namespace platform::xml::details {
namespace {

std::optional<std::string> code_page_named(std::string_view name) {
  if (text::iequals(name, std::string_view("windows-1252")) || text::iequals(name, std::string_view("cp1252")))
    return std::string("WINDOWS-1252");
  std::string ansi = text::ansi_code_page();
  if (text::iequals(name, std::string_view(ansi))) return ansi;
  return std::nullopt;
}

// Fills map with the character of every byte (-1 where the code page leaves the byte undefined).
// Returns false for a multi-byte code page, which turns some byte pairs into one character.
bool fill_byte_table(const std::string& code_page, int (&map)[256]) {
  std::string every_byte(256, '\0');
  for (int b = 0; b < 256; ++b) every_byte[b] = static_cast<char>(b);
  const std::wstring chars = text::code_page_to_wide(every_byte, code_page);
  if (chars.size() != every_byte.size()) return false;
  for (int b = 0; b < 256; ++b) {
    // The conversion writes '?' for a byte it cannot map.
    const bool undefined = chars[b] == L'?' && b != '?';
    map[b] = undefined ? -1 : static_cast<int>(chars[b]);
  }
  return true;
}

}  // namespace

int XMLCALL single_byte_encoding(void*, const XML_Char* name, XML_Encoding* info) {
  try {
    const std::optional<std::string> code_page = code_page_named(name);
    if (!code_page || !fill_byte_table(*code_page, info->map)) return XML_STATUS_ERROR;
    // Single-byte: no conversion function is needed for sequences.
    info->data = nullptr;
    info->convert = nullptr;
    info->release = nullptr;
    return XML_STATUS_OK;
  } catch (...) {
    return XML_STATUS_ERROR;  // expat is C: nothing may pass through it
  }
}

}  // namespace platform::xml::details
