#include "makelist/core/language_table.h"

#include "makelist/core/language_lines.h"
#include "makelist/core/messages.h"
#include "makelist/core/text_file.h"
#include "platform/file/path_text.h"
#include "platform/system/run_time_errors.h"
#include "platform/text/text.h"

namespace makelist {

void language_table::assign(const std::vector<std::wstring>& lines) {
  // The loop runs over all 30 slots rather than over the file's lines, so a short file leaves the
  // rest empty and a second assign clears what the first one set.
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    std::wstring text = i < lines.size() ? lines[i] : std::wstring();
    // The search resumes one past the CR just put in, so "a\\nb\\nc" becomes "a\rb\rc".
    for (std::size_t at = text.find(L"\\n"); at != std::wstring::npos; at = text.find(L"\\n", at + 1))
      text.replace(at, 2, L"\r");
    lines_[i] = std::move(text);
  }
}

std::wstring language_table::line(int number) const {
  // Numbers outside 1 to 30 read as empty, and so do unfilled slots. For example, line(28) from a
  // 26-line file then takes the built-in English text.
  std::wstring text = number >= 1 && number <= size ? lines_[static_cast<std::size_t>(number - 1)] : std::wstring();
  if (text.empty())
    for (const added_line& added : added_lines)
      if (added.number == number) text = added.english;
  return text;
}

std::optional<std::wstring> language_table::find(std::wstring_view key) const {
  // Only the key is folded; the file's text is compared as written, so only a line written in that
  // folded form matches, and the first such line wins.
  const std::wstring start = platform::text::fold_case(key) + L"|";
  for (const std::wstring& text : lines_)
    if (text.starts_with(start)) return text.substr(start.size());
  return std::nullopt;
}

language_table LoadLanguageFile(const std::filesystem::path& program_folder, const std::wstring& title) {
  language_table table;
  try {
    table.assign(read_ansi_lines(program_folder / language_file_name));
  } catch (const platform::run_time_exception&) {
    // The table stays all empty, so line still gives the built-in English for 27 to 30 and find
    // gives nothing.
    ShowIfMessages(L"No Languagefile found in" + cr + platform::file::path_to_text(program_folder), title);
  }
  return table;
}

std::wstring with_values(std::wstring_view text, std::initializer_list<std::wstring_view> values) {
  std::wstring filled;
  for (std::size_t at = 0; at < text.size(); ++at) {
    // "%0", a lone "%" at the end and "%%" are not places for values and are copied as written.
    const bool placeholder = text[at] == L'%' && at + 1 < text.size() && text[at + 1] >= L'1' && text[at + 1] <= L'9';
    const std::size_t index = placeholder ? static_cast<std::size_t>(text[at + 1] - L'1') : values.size();
    // A place beyond the given values is copied character by character: "%2 of %1" with {"3","7"}
    // gives "7 of 3", while "%3" with two values stays "%3".
    if (index < values.size()) {
      filled += values.begin()[index];
      ++at;
    } else {
      filled += text[at];
    }
  }
  return filled;
}

std::wstring GetText(const language_table& table, std::wstring_view key) {
  if (auto text = table.find(key)) return *std::move(text);
  show_message(L"Error retrieving string " + std::wstring(key) + L".", default_title);
  return {};
}

}  // namespace makelist
