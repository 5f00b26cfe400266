#pragma once
// The store behind the resource texts: which file to read, which cultures are preferred, and the
// one text kept per key. The file is read on the first look-up after a reset or a change of file;
// while it is read, each key keeps its best-ranked translation.
//
// A file that cannot be read (missing, unreadable, not well-formed) is reported once in the
// application log ("app"); until the next reset or change of file every look-up then finds
// nothing, so callers fall back to their defaults without touching the file again.
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "foundation/i18n/culture_preferences.h"

namespace ucl::i18n {

struct resource_entry {
  // The id is stored lower-cased and the culture normalised (see normalize_culture).
  resource_entry(std::string_view id, std::string_view culture, std::wstring text);

  std::string id;
  std::string culture;
  std::wstring text;
};

class resource_store {
 public:
  enum class load_state { unloaded, loaded, failed };

  // The process-wide store that the free functions of resources.h use, created on first use.
  static resource_store& instance();

  // Forgets the cultures and texts and marks the file unread; the file stays chosen.
  void reset();
  // Chooses the file to read on the next look-up (an empty path: none) and marks it unread; the
  // cultures and texts stay.
  void set_file(std::filesystem::path file);
  const std::filesystem::path& file() const noexcept { return file_; }

  // The culture (normalised) moves to, or is put at, the front of the preferences.
  void prefer_culture(std::string_view culture);
  // The culture (normalised) goes to the end of the preferences unless it is listed.
  void add_fallback_culture(std::string_view culture);
  const culture_preferences& cultures() const noexcept { return cultures_; }

  // Keeps the entry unless the key has a text in a culture that ranks at least as well.
  void store(resource_entry entry);

  // Reads the file unless it has been read or has failed since the last reset or change of file,
  // or no file is chosen.
  void load();
  load_state state() const noexcept { return state_; }

  // The text of the key (any letter case), after loading; nothing when the file has not been read
  // to its end or lacks the key.
  std::optional<std::wstring> find(std::string_view key);

 private:
  culture_preferences cultures_;
  std::map<std::string, resource_entry, std::less<>> entries_;
  load_state state_ = load_state::unloaded;
  std::filesystem::path file_;
};

}  // namespace ucl::i18n
