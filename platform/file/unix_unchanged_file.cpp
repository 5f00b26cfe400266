// An unchanged file on Unix: opened without following a link and without waiting (a FIFO at the
// name does not hold the caller up), compared through the open descriptor and touched through it,
// so the file compared is the file touched.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>

#include "platform/file/unchanged_file.h"
#include "platform/system/unique_fd.h"

namespace platform::file {
namespace {

// Whether the next `expected.size()` bytes of the file are `expected`.
bool reads_as(int fd, std::string_view expected) {
  char buffer[16384];
  while (!expected.empty()) {
    const ssize_t count = ::read(fd, buffer, std::min(sizeof buffer, expected.size()));
    if (count < 0 && errno == EINTR) continue;
    if (count <= 0) return false;
    const auto read = static_cast<std::size_t>(count);
    if (std::memcmp(buffer, expected.data(), read) != 0) return false;
    expected.remove_prefix(read);
  }
  return true;
}

}  // namespace

bool touch_if_unchanged(const std::filesystem::path& file, std::string_view content) {
  const unique_fd fd(::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY));
  if (!fd.valid()) return false;
  struct stat status {};
  // A file that other names share is written anew (a new file renamed over this name), so that they
  // keep their content and time. The size says most changes before a byte is read.
  if (::fstat(fd.get(), &status) != 0 || !S_ISREG(status.st_mode) || status.st_nlink != 1 ||
      static_cast<std::uintmax_t>(status.st_size) != content.size() || !reads_as(fd.get(), content))
    return false;
  // Only the modification time. Setting it alone needs the file's owner: for anyone else the file is
  // written anew.
  const timespec times[2] = {{.tv_sec = 0, .tv_nsec = UTIME_OMIT}, {.tv_sec = 0, .tv_nsec = UTIME_NOW}};
  return ::futimens(fd.get(), times) == 0;
}

}  // namespace platform::file
