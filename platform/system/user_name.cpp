#include "platform/system/user_name.h"

#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <vector>

namespace platform {
namespace {

// The user database's entry of the effective user, or nothing; `buffer` holds its texts.
const passwd* own_entry(passwd& entry, std::vector<char>& buffer) {
  const long suggested = ::sysconf(_SC_GETPW_R_SIZE_MAX);
  buffer.resize(suggested > 0 ? static_cast<std::size_t>(suggested) : 1024);
  passwd* found = nullptr;
  // A user with many groups or a long home path may need more room than the system suggests.
  while (::getpwuid_r(::geteuid(), &entry, buffer.data(), buffer.size(), &found) == ERANGE && buffer.size() < (1u << 20))
    buffer.resize(buffer.size() * 2);
  return found;
}

}  // namespace

std::string login_name() {
  passwd entry{};
  std::vector<char> buffer;
  const passwd* found = own_entry(entry, buffer);
  return found != nullptr && found->pw_name != nullptr ? found->pw_name : std::string();
}

std::filesystem::path home_folder() {
  if (const char* home = std::getenv("HOME"); home && *home) return home;
  passwd entry{};
  std::vector<char> buffer;
  const passwd* found = own_entry(entry, buffer);
  return found != nullptr && found->pw_dir != nullptr ? std::filesystem::path(found->pw_dir) : std::filesystem::path();
}

}  // namespace platform
