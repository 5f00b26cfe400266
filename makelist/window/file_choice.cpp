/*
 * Opens the tool-list file dialog through the modal kit and checks the extension of the chosen
 * file.
 */
#include "makelist/window/file_choice.h"

#include "makelist/core/messages.h"
#include "platform/file/path_text.h"
#include "platform/text/text.h"

namespace makelist {

std::optional<std::filesystem::path> ShowOpenDialog(platform::window::modal_kit& windows,
                                                    const std::wstring& exchange_directory) {
  return windows.choose_file_to_open(
      {.title = program_title, .filter = L"*.tls", .file_name = L"*.tls", .initial_directory = exchange_directory});
}

bool is_tool_list_file_name(const std::filesystem::path& chosen) {
  const std::wstring name = platform::file::path_to_text(chosen.filename());
  const std::size_t dot = name.rfind(L'.');
  // For "Plan.Tls" the dot is at 4, so the extension is "Tls", which upper-cases to "TLS"; a name
  // without a dot is compared whole.
  const std::wstring extension = dot == std::wstring::npos ? name : name.substr(dot + 1);
  return platform::text::to_upper(platform::text::trim_spaces(extension)) == L"TLS";
}

}  // namespace makelist
