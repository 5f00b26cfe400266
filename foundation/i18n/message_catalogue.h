#pragma once
// The texts a program shows, each with its English text built in. A text is looked up by its
// resource key in the resource file; when the file is missing or unreadable, lacks the key, or
// holds a text whose placeholders do not fit what the program feeds it, the English text is used.
// So a person always reads a sentence, never a key, and a faulty resource file never ends a run.
//
//   constexpr ucl::i18n::message texts[] = {{"res_tools_exported", 1, L"%i tool(s) exported"}, ...};
//   constexpr ucl::i18n::message_catalogue catalogue{texts};
//   std::wstring line = ucl::i18n::format_message(catalogue.find("res_tools_exported"), {L"3"});
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

namespace ucl::i18n {

struct message {
  std::string_view key;
  int arguments;  // how many the program feeds it: %1%, %2% ... or printf-like directives
  std::wstring_view english;
};

// One program's texts, in a table read top to bottom.
class message_catalogue {
 public:
  constexpr explicit message_catalogue(std::span<const message> entries) : entries_(entries) {}

  // The entry of the key; a key the catalogue lacks raises std::invalid_argument, a fault of the
  // program rather than of the resource file.
  const message& find(std::string_view key) const;
  std::span<const message> entries() const noexcept { return entries_; }

 private:
  std::span<const message> entries_;
};

// Whether a Boost.Format pattern parses and refers to exactly `arguments` arguments.
bool pattern_fits(const std::wstring& pattern, int arguments);

// The resource text of the entry's key as it stands, or the English text when the file has none.
std::wstring message_text(const message& entry);
// The entry's pattern: its resource text when that fits the entry's arguments, else the English.
std::wstring message_pattern(const message& entry);
// The entry's pattern with the texts as %1%, %2% ... (as many as the entry takes).
std::wstring format_message(const message& entry, std::initializer_list<std::wstring> arguments);

}  // namespace ucl::i18n
