#include "shapegen/program/replacing_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <string>

#include "shapegen/geometry/run_time_error.h"

namespace shapegen {
namespace {

RunTimeError OpenError(int error) {
  switch (error) {
    case ENOENT:
    case ENOTDIR: return RunTimeError::PathNotFound();
    case EACCES:
    case EPERM:
    case EROFS: return RunTimeError::PermissionDenied();
    default: return RunTimeError::PathFileAccessError();
  }
}

RunTimeError WriteError(int error) {
  return error == ENOSPC || error == EDQUOT ? RunTimeError::DiskFull() : RunTimeError::DeviceIOError();
}

// A name no other writer in this or another process uses at the same time.
std::filesystem::path TemporaryName(const std::filesystem::path& target, int attempt) {
  static std::atomic<unsigned> counter{0};
  return target.string() + "." + std::to_string(::getpid()) + "-" + std::to_string(counter++) + "-" +
         std::to_string(attempt) + ".tmp";
}

// Creates a new temporary file beside `target` and gives its name in `temporary`.
platform::unique_fd CreateTemporary(const std::filesystem::path& target, std::filesystem::path& temporary) {
  for (int attempt = 0;; ++attempt) {
    temporary = TemporaryName(target, attempt);
    // 0666 less the umask: the finished file gets the permissions of any newly written file.
    platform::unique_fd fd(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
    if (fd.valid()) return fd;
    if (errno != EEXIST || attempt >= 100) throw OpenError(errno);
  }
}

}  // namespace

ReplacingFile::ReplacingFile(std::filesystem::path target)
    : target_(std::move(target)), fd_(CreateTemporary(target_, temporary_)) {}

ReplacingFile::~ReplacingFile() {
  fd_.reset();
  if (!committed_) ::unlink(temporary_.c_str());
}

void ReplacingFile::Write(std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd_.get(), bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      throw WriteError(errno);
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
}

void ReplacingFile::Commit() {
  fd_.reset();
  if (::rename(temporary_.c_str(), target_.c_str()) != 0) throw OpenError(errno);
  committed_ = true;
}

}  // namespace shapegen
