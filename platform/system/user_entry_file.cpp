#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <memory>

#include "platform/system/user_entry.h"

namespace platform::details {
namespace {

struct file_closer {
  void operator()(std::FILE* file) const noexcept { std::fclose(file); }
};

}  // namespace

// From the local user file. A fully static program cannot use the system's name services: the C
// library would load their modules at run time, which works only beside the very C library it was
// linked with. Users that only a directory service knows have no entry here; the programs then
// need HOME, which a login sets.
const passwd* own_user_entry(passwd& entry, std::vector<char>& buffer) {
  const std::unique_ptr<std::FILE, file_closer> users(std::fopen("/etc/passwd", "re"));
  if (!users) return nullptr;
  buffer.resize(1024);
  const uid_t uid = ::geteuid();
  passwd* found = nullptr;
  for (;;) {
    const int result = ::fgetpwent_r(users.get(), &entry, buffer.data(), buffer.size(), &found);
    // A line too long for the buffer is read again with more room.
    if (result == ERANGE && buffer.size() < (1u << 20)) {
      buffer.resize(buffer.size() * 2);
      continue;
    }
    if (result != 0) return nullptr;
    if (found->pw_uid == uid) return found;
  }
}

}  // namespace platform::details
