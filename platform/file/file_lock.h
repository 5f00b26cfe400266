#pragma once
// An exclusive lock between processes on one lock file: held from construction until the object
// goes, released by the system when its holder ends in any way (killed included). Other machines
// that share the folder take part where the folder's file system passes locks on (NFS, SMB). Every
// user who may write in the folder can take it, whoever made the lock file.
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
// that a folder others read holds nothing but while the lock is held. A waiter that took the lock
// of a file removed meanwhile takes it anew on the file that stands there now.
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

  // A program started with these options holds the lock together with this holder: it stays taken
  // until both have ended, whichever of them ends first and however. Nothing while it is not held.
  void share_with(process::start_options& options) const;

 private:
  std::filesystem::path file_;
  lock_file_end end_;
  win32_error error_ = win32::success;
  unique_fd fd_;
};

}  // namespace platform::file
