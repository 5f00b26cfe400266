#pragma once
// The language file QM-MakeList.res: the wording of every message and caption, one text per line.
// A text is used by its line number (1 to 30), or by a key written in lower case at the start of
// its line ("listname|List name:").
#include <array>
#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace makelist {

inline constexpr std::string_view language_file_name = "QM-MakeList.res";

class language_table {
 public:
  static constexpr int size = 30;

  // Lines 1 to 30 of the file, each "\n" (backslash, n) replaced by CR; further lines are not held.
  void assign(const std::vector<std::wstring>& lines);
  // The text of line 1 to 30. Where the file has no such line or an empty one: the English text of
  // a line the program added beyond an installation's own 26 (added_lines), else the empty text.
  std::wstring line(int number) const;
  // The rest of the first line that begins with the key in lower case and "|" (compared with
  // regard to case); nothing when no line does.
  std::optional<std::wstring> find(std::wstring_view key) const;

 private:
  std::array<std::wstring, size> lines_;
};

// LoadLanguageFile: the language file of the program's folder. When it cannot be read, says so in
// a message box with the title and gives an empty table.
language_table LoadLanguageFile(const std::filesystem::path& program_folder, const std::wstring& title);

// The text with "%1" to "%9" replaced by the values in their order, so that each language puts a
// value where its sentence needs it. Values are put in as they are, never read for "%" again; a
// number without its value stays as written.
std::wstring with_values(std::wstring_view text, std::initializer_list<std::wstring_view> values);

// GetText: the keyed text; a missing key is reported in a box with the default title and reads as
// the empty text.
std::wstring GetText(const language_table& table, std::wstring_view key);

}  // namespace makelist
