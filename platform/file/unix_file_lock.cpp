// Lock files on Unix: flock(2) on a descriptor of the lock file. A wait without a limit blocks in
// the call; a bounded one tries again and again until its time is up. flock needs no write access
// to the file, so a lock file that another user made is locked through a descriptor for reading.
//
// A lock belongs to the open file, not to one descriptor: a program started with the descriptor
// shared (the process layer hands it over under its number) holds the lock with its starter until
// both have closed it. A lock the program takes on the same file is taken through that descriptor:
// flock on the open file that holds the lock already succeeds at once, where a new open of the file
// would wait for its starter. For the same reason a holder that removes its lock file on release
// first lets go of its descriptor and then takes the lock anew: only when that succeeds at once
// has every program it shared the lock with ended, and the file may go.
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <thread>

#include "platform/file/file_lock.h"
#include "platform/system/errno_to_win32.h"

namespace platform::file {
namespace {

using steady = std::chrono::steady_clock;
constexpr std::chrono::milliseconds retry_interval(25);

// 0 when the lock is taken, EWOULDBLOCK while another holder keeps it (only when not blocking), or
// the call's failure.
int take_lock(int fd, bool block) {
  while (::flock(fd, LOCK_EX | (block ? 0 : LOCK_NB)) != 0)
    if (errno != EINTR) return errno;
  return 0;
}

bool same_identity(const struct stat& one, const struct stat& other) {
  return one.st_dev == other.st_dev && one.st_ino == other.st_ino;
}

bool same_file(int first, int second) {
  struct stat one {};
  struct stat other {};
  return ::fstat(first, &one) == 0 && ::fstat(second, &other) == 0 && same_identity(one, other);
}

// Whether the descriptor is still the file of that name (not a link to it): a holder that removes
// the lock file on release may have done so after it was opened here.
bool still_named(int fd, const std::filesystem::path& file) {
  struct stat opened {};
  struct stat named {};
  return ::fstat(fd, &opened) == 0 && ::lstat(file.c_str(), &named) == 0 && same_identity(opened, named);
}

// Readable by every user and writable by those who may write in the file's folder, whatever the
// umask of the user who makes it: where a lock needs a descriptor for writing (NFS passes flock
// on as a write lock), every user of a shared folder can still take it.
mode_t shared_mode(const std::filesystem::path& file) {
  const std::filesystem::path folder = file.parent_path();
  struct stat status {};
  if (::stat(folder.empty() ? "." : folder.c_str(), &status) != 0) return 0644;
  return 0644 | (status.st_mode & 0022);
}

// The plain file that stands at the lock's name, never one that a link there points to. A pipe or
// a device is opened without waiting (a pipe opened for reading would wait for a writer) and then
// refused as well; a socket cannot be opened at all. A file of another user that this one may not
// write is opened for reading.
unique_fd open_existing(const std::filesystem::path& file) {
  constexpr int flags = O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY;
  int fd = ::open(file.c_str(), O_RDWR | flags);
  if (fd < 0 && errno == EACCES) fd = ::open(file.c_str(), O_RDONLY | flags);
  return unique_fd(fd);
}

bool is_plain_file(int fd) {
  struct stat status {};
  return ::fstat(fd, &status) == 0 && S_ISREG(status.st_mode);
}

// The lock file, made when missing. When it cannot be opened, `reason` says why (an errno): a link,
// a folder, a socket or anything else that is not a plain file at the lock's name is refused as
// EACCES, so that the caller names the file at once instead of waiting for a lock that never comes.
unique_fd open_lock_file(const std::filesystem::path& file, int& reason) {
  for (;;) {
    // O_EXCL makes a new file even where a link points nowhere, and never follows one.
    unique_fd made(::open(file.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
    if (made.valid()) {
      // A file system without modes refuses this, and the file keeps what it has.
      ::fchmod(made.get(), shared_mode(file));
      return made;
    }
    if (errno != EEXIST) break;
    unique_fd found = open_existing(file);
    if (found.valid() && is_plain_file(found.get())) return found;
    // Not a plain file (O_NOFOLLOW answers ELOOP for a link, a folder answers EISDIR, a socket ENXIO).
    if (found.valid() || errno == ELOOP || errno == EISDIR || errno == ENXIO) {
      reason = EACCES;
      return unique_fd();
    }
    // Removed by its last holder since it was found: it is made anew.
    if (errno != ENOENT) break;
  }
  reason = errno;
  return unique_fd();
}

// The lock of the file as the starter shared it, taken through its descriptor, or nothing: no
// shared descriptor is that file, or the one that is holds no lock while another holder does.
unique_fd take_shared_lock(const std::filesystem::path& file) {
  for (const int shared : process::files_shared_by_starter()) {
    if (!is_plain_file(shared) || !still_named(shared, file) || take_lock(shared, false) != 0) continue;
    // A descriptor of its own: closing it leaves the shared one, and with it the lock, open.
    return unique_fd(::fcntl(shared, F_DUPFD_CLOEXEC, 3));
  }
  return unique_fd();
}

unique_fd open_locked(const std::filesystem::path& file, std::optional<std::chrono::milliseconds> patience,
                      win32_error& error) {
  const bool bounded = patience.has_value();
  const steady::time_point deadline = steady::now() + patience.value_or(std::chrono::milliseconds(0));
  for (;;) {
    int failure = 0;
    unique_fd fd = open_lock_file(file, failure);
    if (!fd.valid()) {
      error = win32_error_from_errno(failure);
      return fd;
    }
    int reason = take_lock(fd.get(), !bounded);
    while (reason == EWOULDBLOCK && steady::now() < deadline) {
      std::this_thread::sleep_for(std::min<steady::duration>(retry_interval, deadline - steady::now()));
      reason = take_lock(fd.get(), false);
    }
    if (reason != 0) {
      error = reason == EWOULDBLOCK ? win32::sharing_violation : win32_error_from_errno(reason);
      return unique_fd();
    }
    if (still_named(fd.get(), file)) return fd;
    // Locked a file that its last holder removed: the lock that counts is the one of the file there now.
  }
}

// Shares the descriptor as a lock with the program the options start, under the same number.
void share_lock(int fd, process::start_options& options) {
  if (std::find(options.shared_files.begin(), options.shared_files.end(), fd) == options.shared_files.end())
    options.shared_files.push_back(fd);
}

// Removes the lock file once no one holds its lock: this holder has let go of it, and whoever
// still has the open file (a program it was shared with that still runs) keeps the lock and with it
// the file, so that the next holder waits for that program instead of taking a new file's lock at
// once. Removed while held, so that no one takes the lock of a file that is about to go.
void remove_when_free(const std::filesystem::path& file, unique_fd released) {
  const unique_fd again = open_existing(file);
  const bool same = again.valid() && same_file(again.get(), released.get());
  released.reset();
  if (same && take_lock(again.get(), false) == 0 && still_named(again.get(), file)) ::unlink(file.c_str());
}

}  // namespace

file_lock::taken file_lock::take(const std::filesystem::path& lock_file,
                                 std::optional<std::chrono::milliseconds> patience, lock_file_end end) {
  // Held through a starter's: the file is the starter's to remove.
  if (unique_fd shared = take_shared_lock(lock_file); shared.valid())
    return {std::move(shared), win32::success, lock_file_end::keep};
  win32_error error = win32::success;
  unique_fd own = open_locked(lock_file, patience, error);
  return {std::move(own), error, end};
}

file_lock::file_lock(std::filesystem::path lock_file, std::optional<std::chrono::milliseconds> patience,
                     lock_file_end end)
    : file_lock(lock_file, take(lock_file, patience, end)) {}

file_lock::file_lock(const std::filesystem::path& lock_file, taken lock)
    : file_(lock_file), end_(lock.end), error_(lock.error), fd_(std::move(lock.fd)) {}

void file_lock::share_with(process::start_options& options) const {
  if (fd_.valid()) share_lock(fd_.get(), options);
}

void pass_on_shared_locks(process::start_options& options) {
  for (const int fd : process::files_shared_by_starter()) share_lock(fd, options);
}

std::filesystem::path lock_file_of(const std::filesystem::path& file) {
  std::filesystem::path lock = file;
  return lock += ".lock";
}

file_lock::~file_lock() {
  if (fd_.valid() && end_ == lock_file_end::remove) remove_when_free(file_, std::move(fd_));
}

}  // namespace platform::file
