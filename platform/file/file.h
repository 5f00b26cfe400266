#pragma once
// Files read and written whole, as the programs exchange them: a reader finds a file complete or
// not at all. Every failure is a Win32 code (2 no such file, 3 no such folder, 5 not allowed, 112
// disk full ...), mapped from the system's error in one place, so callers see the codes and texts
// that Windows gives.
//
//   std::string text;
//   if (const win32_error code = platform::file::read_file(path, text)) ...
//
//   platform::file::staged_file out(target);   // "<target>.<process>-<count>.tmp" beside the target
//   out.write(header);
//   out.write(rows);
//   if (const win32_error code = out.commit()) ...   // renamed over the target, or nothing changed
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/system/error_codes.h"
#include "platform/system/unique_fd.h"

namespace platform::file {

// The whole content of the file; on failure `content` is left empty.
win32_error read_file(const std::filesystem::path& file, std::string& content);

// Replaces the file with `content` in one step, synced to the disk before it takes the file's name:
// afterwards the file holds the old content or the new, whatever happens meanwhile. Permissions as
// staged_file::commit gives them; a link at the name is replaced, never followed, by a new file.
win32_error replace_file(const std::filesystem::path& file, std::string_view content);

// Whether a new staged_file first removes its target's leftovers. Looking for them reads the whole
// folder; a writer of one file among thousands that starts anew for each file keeps them, and
// whoever owns the folder clears them once with remove_leftovers.
enum class leftovers { remove, keep };

// A file written progressively under a temporary name in the target's folder, renamed over the
// target on commit() and removed when its owner ends without one. The first failure sticks: later
// writes and the commit do nothing and return it, and the target stays as it was.
//
// The temporary name carries the writing process's number. A writer killed on its way leaves its
// file behind; the next staged_file of the same target (unless it keeps leftovers) removes every
// such file whose process no longer runs, and leaves those of writers that still run.
class staged_file {
 public:
  // Removes the target's leftovers (unless told to keep them), then creates the temporary file;
  // error() says why it could not be created.
  explicit staged_file(std::filesystem::path target, leftovers on_open = leftovers::remove);
  ~staged_file();
  staged_file(const staged_file&) = delete;
  staged_file& operator=(const staged_file&) = delete;

  win32_error write(std::string_view bytes);
  // Puts what was written on the disk, for a file that must survive a power cut once committed.
  win32_error sync();
  // Gives the file its final name, replacing what stands there. A plain file of this writer (its
  // owner is the process's effective user) passes its permissions on, less the set-user-id,
  // set-group-id and sticky bits and always readable and writable by its owner. Anything else, a
  // link (never followed) or another user's file, passes nothing on: the file keeps the mode of a
  // new file there, 0666 less the umask.
  win32_error commit();

  // The first failure so far; 0 while all went well.
  win32_error error() const noexcept { return error_; }
  const std::filesystem::path& target() const noexcept { return target_; }
  // Where the file that stood at the target's name is kept when a commit_together failed and that
  // file could not come back; empty otherwise.
  const std::filesystem::path& previous_kept_at() const noexcept { return previous_kept_; }

 private:
  friend win32_error commit_together(staged_file& first, staged_file& last);

  win32_error fail(win32_error code) noexcept;
  // Commits in two steps: the written file closed with its permissions set, then renamed.
  win32_error finish_writing();
  win32_error take_name();

  std::filesystem::path target_;
  std::filesystem::path temporary_;
  std::filesystem::path previous_kept_;
  win32_error error_ = win32::success;  // before fd_: creating the file may set it
  unique_fd fd_;
  bool created_;
  bool committed_ = false;
};

// Commits two staged files as one result, for a reader who goes by `last`: at every moment, a
// process killed at any step included, `last` stands beside the `first` of its own pair or not at
// all. What stood at `last`'s name leaves it first (kept under a name of its own), then `first`
// takes its name, then `last`. When a step fails, the old pair comes back; the failure is that of
// the file it befell, which keeps it as its error(). An old file that cannot come back (its rename
// refused too) stays under its kept name, "<target>.<process>-<count>.kept", which that file's
// previous_kept_at() gives, and the old `last` then stays there too rather than stand beside a
// new `first`. A kept file is never removed as a leftover: where a process was killed between the
// steps, the old files stay beside the folder's files under such names.
win32_error commit_together(staged_file& first, staged_file& last);

// Removes the temporary files that writers which no longer run left in the folder, whatever their
// targets; failures are ignored.
void remove_leftovers(const std::filesystem::path& folder);

}  // namespace platform::file
