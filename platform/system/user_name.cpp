/*
 * Reads the effective user's database entry afresh on each call, through details::own_user_entry.
 * home_folder prefers a non-empty HOME and looks the user up only without it.
 */
#include "platform/system/user_name.h"

#include <cstdlib>
#include <vector>

#include "platform/system/user_entry.h"

namespace platform {

std::string login_name() {
  passwd entry{};
  std::vector<char> buffer;
  const passwd* found = details::own_user_entry(entry, buffer);
  // A missing entry or name gives the empty string.
  return found != nullptr && found->pw_name != nullptr ? found->pw_name : std::string();
}

std::filesystem::path home_folder() {
  if (const char* home = std::getenv("HOME"); home && *home) return home;
  passwd entry{};
  std::vector<char> buffer;
  const passwd* found = details::own_user_entry(entry, buffer);
  return found != nullptr && found->pw_dir != nullptr ? std::filesystem::path(found->pw_dir) : std::filesystem::path();
}

}  // namespace platform
