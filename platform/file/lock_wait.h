#pragma once
// How long a program waits for a lock that another holder keeps (file_lock's patience), as its
// setting names it: whole seconds from 0, which does not wait, up to a day. One rule for every
// setting of that kind, whatever the program reads it from:
//
//   const auto wait = platform::file::lock_wait_of(seconds);  // seconds: a number from a setting
//   if (!wait) ...                                            // a negative number names no wait
//   platform::file::file_lock lock(file, *wait);
#include <algorithm>
#include <chrono>
#include <optional>

namespace platform::file {

// The longest wait a setting can name: one that names more waits a day, long past any turn a
// person would still wait for, and far from the clock's limits.
inline constexpr std::chrono::seconds longest_lock_wait = std::chrono::hours(24);

// The wait that a setting of whole seconds names; nothing for a negative number.
constexpr std::optional<std::chrono::seconds> lock_wait_of(long long seconds) {
  if (seconds < 0) return std::nullopt;
  return std::chrono::seconds(std::min<long long>(seconds, longest_lock_wait.count()));
}

}  // namespace platform::file
