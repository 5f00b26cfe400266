#pragma once
// An exclusive lock between processes on one lock file: held from construction until the object
// goes, released by the system when its holder ends in any way (killed included). Other machines
// that share the folder take part where the folder's file system passes locks on (NFS, SMB). Every
// user who may write in the folder can take it, whoever made the lock file.
//
// A holder can share its lock with a program it starts: that program, and each program it hands
// the lock on to, holds the lock together with the holder until all of them have ended, however
// each ends, and a lock it takes on the same file is held at once through the shared one instead
// of waiting for its own starter.
//
//   platform::file::file_lock lock(folder / "QMEspritList.tls.lock", std::chrono::seconds(120),
//                                  platform::file::lock_file_end::remove);
//   if (lock.error() == win32::sharing_violation) ...  // another holder kept it past the wait
#include <chrono>
#include <filesystem>
#include <optional>

#include "platform/process/process.h"
#include "platform/system/error_codes.h"
#include "platform/system/unique_fd.h"

namespace platform::file {

// What becomes of the lock file when the lock is released: kept for the next holder, or removed so
// that a folder others read holds nothing but while the lock is held. It is removed only when the
// lock is free: while a program the holder shared it with still holds it, the file stays and the
// next holder waits for that program, and removes the file when its own turn ends. A waiter that
// took the lock of a file removed meanwhile takes it anew on the file that stands there now.
enum class lock_file_end { keep, remove };

class file_lock {
 public:
  // Creates the lock file when missing and takes its lock, waiting as long as `patience` allows
  // (no limit without one, none at all with zero). error() says why the lock is not held:
  // sharing_violation when another holder kept it past the wait, access_denied at once when a link
  // (never followed), a folder or anything else but a plain file stands at the name, else the
  // file's own failure.
  explicit file_lock(std::filesystem::path lock_file, std::optional<std::chrono::milliseconds> patience = std::nullopt,
                     lock_file_end end = lock_file_end::keep);
  ~file_lock();
  file_lock(const file_lock&) = delete;
  file_lock& operator=(const file_lock&) = delete;

  // 0 while the lock is held.
  win32_error error() const noexcept { return error_; }

  // A program started with these options holds the lock together with this holder: it stays taken,
  // and its file stays where it is, until both have ended, whichever of them ends first and
  // however, and a file_lock the program makes on the same file is held at once. Nothing while it
  // is not held.
  void share_with(process::start_options& options) const;

 private:
  // The lock as taken: its descriptor, or why there is none, and what becomes of its file.
  struct taken {
    unique_fd fd;
    win32_error error;
    lock_file_end end;
  };
  static taken take(const std::filesystem::path& lock_file, std::optional<std::chrono::milliseconds> patience,
                    lock_file_end end);
  file_lock(const std::filesystem::path& lock_file, taken lock);

  std::filesystem::path file_;
  lock_file_end end_;  // keep for a lock held through a starter's: the starter removes the file
  win32_error error_;
  unique_fd fd_;
};

// For a program that holds locks together with its starter: a program started with these options
// holds them too, as though the starter had shared them with it. A program that another starts in
// a folder its starter holds (an export started by the program that waits for it) works there
// instead of waiting for a turn that is already its own.
void pass_on_shared_locks(process::start_options& options);

// The lock file that guards a file: the file's name with ".lock" appended, beside it.
std::filesystem::path lock_file_of(const std::filesystem::path& file);

}  // namespace platform::file
