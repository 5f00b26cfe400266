/*
 * Routes the add-in's boxes through the platform message box, with the add-in's title.
 */
#include "addin/services/messages.h"

#include "addin/services/settings.h"
#include "platform/file/path_text.h"

namespace addin {

int show_message(const std::wstring& text, platform::window::box_style style) {
  return platform::window::show_message_box({.text = text, .caption = addin_title, .style = style});
}

void report_passed_over(module_state& state, const std::wstring& key, const std::wstring& english,
                        const std::filesystem::path& file, const std::vector<std::wstring>& lines) {
  if (lines.empty()) return;
  // The file's path follows the language text with no separator, so the text has to carry its own.
  std::wstring text = global::language_text(state, L"MSG", key, english) + platform::file::path_to_text(file);
  for (const std::wstring& line : lines) text += L"\n" + line;
  show_message(text);
}

}  // namespace addin
