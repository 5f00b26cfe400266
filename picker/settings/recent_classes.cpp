/*
 * Keeps the recent classes in a deque with the newest at the front, and moves them to and from a
 * registry key as one DWORD value per position. Add is the one way entries get in: Load replays
 * the stored ids through it, and each Add removes an earlier copy of the id, drops a class without
 * a name and trims the tail past the limit. Save rewrites positions 0 up to the limit, so a list
 * that shrank leaves no older values behind.
 */
#include "picker/settings/recent_classes.h"

#include <algorithm>
#include <string>

#include "foundation/errors/checked_retcode.h"
#include "foundation/errors/error_text.h"
#include "picker/core/log_channels.h"
#include "picker/settings/registry_key.h"

namespace qmte {
namespace {

// The value name of a position, e.g. 2 gives mru_2.
std::wstring position_name(std::size_t position) { return L"mru_" + std::to_wstring(position); }

}  // namespace

bool RecentClasses::Find(std::int32_t id) const {
  return std::any_of(entries_.begin(), entries_.end(), [&](const recent_class& entry) { return entry.id == id; });
}

void RecentClasses::Add(std::int32_t id, const class_name_of& name_of) {
  if (const auto found = std::find_if(entries_.begin(), entries_.end(), [&](const auto& e) { return e.id == id; });
      found != entries_.end())
    entries_.erase(found);
  std::wstring name = name_of(id);
  if (!name.empty()) entries_.push_front({id, std::move(name)});
  // One Add grows the list by at most one entry, so popping a single entry keeps the size within
  // limit_.
  if (entries_.size() > limit_) entries_.pop_back();
}

void RecentClasses::Load(platform::registry::hive_id root, std::wstring_view key_path, const class_name_of& name_of) {
  try {
    const registry key(root, key_path);
    // One position beyond the limit is read too: a class stored there counts while the list has room.
    for (std::size_t position = limit_ + 1; position-- > 0;) {
      // -1 stands for a value that is missing or not a DWORD, and such positions are skipped.
      const std::int32_t id = key.ReadDWORD(position_name(position), -1);
      if (id != -1) Add(id, name_of);
    }
  } catch (const ucl::win32_retcode& failure) {
    if (auto line = AppLog().line())
      line << "Can't read MRU classes from registry. Error: "
           << without_line_end(ucl::errors::last_error_text(failure.code()));
  }
}

void RecentClasses::Save(platform::registry::hive_id root, std::wstring_view key_path) const {
  try {
    const registry key(root, key_path);
    for (std::size_t position = 0; position < limit_; ++position) {
      // Deleting before writing leaves every position past the list's end empty; the codes
      // DeleteValue and WriteDWORD return are not examined, so one value that fails does not stop
      // the others.
      key.DeleteValue(position_name(position));
      if (position < entries_.size()) key.WriteDWORD(position_name(position), entries_[position].id);
    }
  } catch (const ucl::win32_retcode& failure) {
    if (auto line = AppLog().line())
      line << "Can't write MRU classes to registry. Error: "
           << without_line_end(ucl::errors::last_error_text(failure.code()));
  }
}

}  // namespace qmte
