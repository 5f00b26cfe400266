// Files on Unix: open(2), read(2) and write(2) on descriptors, a temporary file created with
// O_EXCL beside the target and rename(2) over it, which replaces the target in one step.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <string>

#include "platform/file/file.h"
#include "platform/system/errno_to_win32.h"

namespace platform::file {
namespace {

win32_error last_error() { return win32_error_from_errno(errno); }

// A name no other writer in this or another process uses at the same time.
std::filesystem::path temporary_name(const std::filesystem::path& target, int attempt) {
  static std::atomic<unsigned> counter{0};
  return target.string() + "." + std::to_string(::getpid()) + "-" + std::to_string(counter++) + "-" +
         std::to_string(attempt) + ".tmp";
}

// Creates a new temporary file beside `target`: its name in `temporary`, a failure in `error`.
unique_fd create_temporary(const std::filesystem::path& target, std::filesystem::path& temporary, win32_error& error) {
  for (int attempt = 0;; ++attempt) {
    temporary = temporary_name(target, attempt);
    // 0666 less the umask, as any new file; a replaced file's permissions come back on commit.
    unique_fd fd(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
    if (fd.valid()) return fd;
    if (errno != EEXIST || attempt >= 100) {
      error = last_error();
      return fd;
    }
  }
}

}  // namespace

win32_error read_file(const std::filesystem::path& file, std::string& content) {
  content.clear();
  const unique_fd fd(::open(file.c_str(), O_RDONLY | O_CLOEXEC));
  if (!fd.valid()) return last_error();
  struct stat status {};
  if (::fstat(fd.get(), &status) == 0 && status.st_size > 0) content.reserve(static_cast<std::size_t>(status.st_size));
  char buffer[1 << 16];
  while (true) {
    const ssize_t count = ::read(fd.get(), buffer, sizeof buffer);
    if (count == 0) return win32::success;
    if (count < 0) {
      if (errno == EINTR) continue;
      const win32_error code = last_error();
      content.clear();
      return code;
    }
    content.append(buffer, static_cast<std::size_t>(count));
  }
}

staged_file::staged_file(std::filesystem::path target)
    : target_(std::move(target)), fd_(create_temporary(target_, temporary_, error_)), created_(fd_.valid()) {}

staged_file::~staged_file() {
  fd_.reset();
  if (created_ && !committed_) ::unlink(temporary_.c_str());
}

win32_error staged_file::fail(win32_error code) noexcept {
  if (error_ == win32::success) error_ = code;
  return error_;
}

win32_error staged_file::write(std::string_view bytes) {
  if (error_ != win32::success) return error_;
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd_.get(), bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return fail(last_error());
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return win32::success;
}

win32_error staged_file::sync() {
  if (error_ != win32::success) return error_;
  if (::fsync(fd_.get()) != 0) return fail(last_error());
  return win32::success;
}

win32_error staged_file::commit() {
  if (error_ != win32::success) return error_;
  struct stat replaced {};
  if (::stat(target_.c_str(), &replaced) == 0) ::fchmod(fd_.get(), replaced.st_mode & 07777);
  // A full disk may only show when the last buffered bytes go out, so closing is checked too.
  if (::close(fd_.release()) != 0) return fail(last_error());
  if (::rename(temporary_.c_str(), target_.c_str()) != 0) return fail(last_error());
  committed_ = true;
  return win32::success;
}

}  // namespace platform::file
