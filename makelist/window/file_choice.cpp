#include "makelist/window/file_choice.h"

#include "platform/text/text.h"

namespace makelist {

bool is_tool_list_file_name(const std::filesystem::path& chosen) {
  const std::wstring name = platform::text::utf8_to_wide(chosen.filename().string());
  const std::size_t dot = name.rfind(L'.');
  const std::wstring extension = dot == std::wstring::npos ? name : name.substr(dot + 1);
  return platform::text::to_upper(platform::text::trim_spaces(extension)) == L"TLS";
}

}  // namespace makelist
