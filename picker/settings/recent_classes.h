#pragma once
// The recently used tool classes: at most `limit` entries, most recent first, no class twice. They
// head the tool search's class combo and the class selector's list, gain an entry whenever a class
// is confirmed, and live between runs as DWORD values "mru_0", "mru_1" ... of a registry key.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <string_view>

#include "platform/registry/registry.h"

namespace qmte {

// A class's current name in the database, empty for a class the database no longer knows.
using class_name_of = std::function<std::wstring(std::int32_t id)>;

struct recent_class {
  std::int32_t id = -1;
  std::wstring name{};
  bool operator==(const recent_class&) const = default;
};

class RecentClasses {
 public:
  explicit RecentClasses(std::size_t limit = 5) : limit_(limit) {}

  bool Find(std::int32_t id) const;
  // Moves the class to the front under its current name; a class the database no longer knows is
  // dropped. Database failures pass out.
  void Add(std::int32_t id, const class_name_of& name_of);

  // Adds the stored classes, oldest position first, so the stored order comes back. A key that
  // cannot be opened is logged; the list stays as it was.
  void Load(platform::registry::hive_id root, std::wstring_view key_path, const class_name_of& name_of);
  // Stores the list, clearing every position up to the limit first. A key that cannot be opened is
  // logged; single values that fail are skipped.
  void Save(platform::registry::hive_id root, std::wstring_view key_path) const;

  std::size_t size() const noexcept { return entries_.size(); }
  bool empty() const noexcept { return entries_.empty(); }
  const recent_class& operator[](std::size_t position) const { return entries_[position]; }
  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }
  std::size_t limit() const noexcept { return limit_; }

 private:
  std::deque<recent_class> entries_;
  std::size_t limit_;
};

// Where the picker keeps them: HKEY_CURRENT_USER\Software\Harlund\Quillmark\ClassSelector.
inline constexpr std::wstring_view recent_classes_key = L"Software\\Harlund\\Quillmark\\ClassSelector";

}  // namespace qmte
