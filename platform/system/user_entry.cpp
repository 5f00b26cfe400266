#include "platform/system/user_entry.h"

#include <unistd.h>

#include <cerrno>

namespace platform::details {

// Through the system's name services (local files, directory services ...), as configured.
const passwd* own_user_entry(passwd& entry, std::vector<char>& buffer) {
  const long suggested = ::sysconf(_SC_GETPW_R_SIZE_MAX);
  buffer.resize(suggested > 0 ? static_cast<std::size_t>(suggested) : 1024);
  passwd* found = nullptr;
  // A user with many groups or a long home path may need more room than the system suggests.
  while (::getpwuid_r(::geteuid(), &entry, buffer.data(), buffer.size(), &found) == ERANGE &&
         buffer.size() < (1u << 20))
    buffer.resize(buffer.size() * 2);
  return found;
}

}  // namespace platform::details
