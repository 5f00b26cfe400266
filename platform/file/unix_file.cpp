// Files on Unix: open(2), read(2) and write(2) on descriptors, a temporary file created with
// O_EXCL beside the target and rename(2) over it, which replaces the target in one step.
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <memory>
#include <optional>
#include <string>

#include "platform/file/file.h"
#include "platform/file/temporary_files.h"
#include "platform/system/errno_to_win32.h"

namespace platform::file {
namespace {

win32_error last_error() { return win32_error_from_errno(errno); }

struct folder_closer {
  void operator()(DIR* listing) const noexcept { ::closedir(listing); }
};

// Removes the files of the folder that `is_leftover` picks; failures are ignored. The names are read
// straight from the folder: in a folder of thousands of shapes most are passed over before
// anything is made of them.
template <class predicate_type>
void remove_from_folder(const std::filesystem::path& folder, predicate_type is_leftover) {
  const std::unique_ptr<DIR, folder_closer> listing(::opendir(folder.empty() ? "." : folder.c_str()));
  if (!listing) return;
  while (const dirent* entry = ::readdir(listing.get()))
    if (is_leftover(entry->d_name)) ::unlinkat(::dirfd(listing.get()), entry->d_name, 0);
}

// Removes what killed writers of the target left in its folder.
void remove_leftover_temporaries(const std::filesystem::path& target) {
  const std::string target_name = target.filename().string();
  remove_from_folder(target.parent_path(),
                     [&](std::string_view name) { return is_leftover_temporary(name, target_name); });
}

// Creates a new temporary file beside `target`: its name in `temporary`, a failure in `error`.
unique_fd create_temporary(const std::filesystem::path& target, leftovers on_open, std::filesystem::path& temporary,
                           win32_error& error) {
  if (on_open == leftovers::remove) remove_leftover_temporaries(target);
  for (int attempt = 0;; ++attempt) {
    temporary = claim_temporary_name(target);
    // 0666 less the umask, as any new file; commit may give it the mode of the file it replaces.
    unique_fd fd(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
    if (fd.valid()) return fd;
    const int reason = errno;
    release_temporary_name(temporary);
    // A file of that name that could not be removed: the next count gives another name.
    if (reason != EEXIST || attempt >= 100) {
      error = win32_error_from_errno(reason);
      return fd;
    }
  }
}

// The mode the file at `target` passes on to the file that replaces it; none leaves the new file the
// mode any new file gets there. Only a plain file of this writer passes its mode on: a link is
// replaced, not followed, and another user's mode is no choice of this writer's (000 would lock it
// out, 4777 make its file run as this writer and writable by all). The set-user-id, set-group-id and
// sticky bits never pass on, and the writer may always read and write what it wrote.
std::optional<mode_t> mode_passed_on(const std::filesystem::path& target) {
  struct stat replaced {};
  if (::lstat(target.c_str(), &replaced) != 0 || !S_ISREG(replaced.st_mode) || replaced.st_uid != ::geteuid())
    return std::nullopt;
  return (replaced.st_mode & 0777) | S_IRUSR | S_IWUSR;
}

}  // namespace

void remove_leftovers(const std::filesystem::path& folder) {
  remove_from_folder(folder, [](std::string_view name) { return is_leftover_temporary(name); });
}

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

staged_file::staged_file(std::filesystem::path target, leftovers on_open)
    : target_(std::move(target)), fd_(create_temporary(target_, on_open, temporary_, error_)), created_(fd_.valid()) {}

staged_file::~staged_file() {
  fd_.reset();
  if (!created_) return;
  if (!committed_) ::unlink(temporary_.c_str());
  release_temporary_name(temporary_);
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
  if (const win32_error code = finish_writing()) return code;
  return take_name();
}

win32_error staged_file::finish_writing() {
  if (error_ != win32::success) return error_;
  if (const std::optional<mode_t> mode = mode_passed_on(target_)) ::fchmod(fd_.get(), *mode);
  // A full disk may only show when the last buffered bytes go out, so closing is checked too.
  if (::close(fd_.release()) != 0) return fail(last_error());
  return win32::success;
}

win32_error staged_file::take_name() {
  if (::rename(temporary_.c_str(), target_.c_str()) != 0) return fail(last_error());
  committed_ = true;
  return win32::success;
}

namespace {

// How the file at a name is kept while a new file takes the name.
enum class keeping {
  // A second name of the file, so that the name is never without it; where the file system has no
  // second names, a plain file is moved aside instead.
  second_name,
  // Moved to its kept name: the name stands empty until the new file takes it.
  moved_aside,
};

// Whether the new file took the name by the time the old one is to come back.
enum class new_file { took_the_name, did_not_take_the_name };

// What stood at a file's name before a new file took it, kept under a name of its own
// ("<name>.<process>-<count>.kept") so that it can come back. A link is kept as the link. The kept
// name goes with the object, unless the file could not come back: then it stays there for good.
class previous_file {
 public:
  previous_file(const std::filesystem::path& target, keeping how) : target_(target) {
    struct stat status {};
    if (::lstat(target_.c_str(), &status) != 0) {
      existed_ = errno != ENOENT;
      if (existed_) error_ = last_error();
      return;
    }
    // A folder or any other kind of file cannot be replaced by a file: nothing to keep.
    if (!S_ISREG(status.st_mode) && !S_ISLNK(status.st_mode)) return;
    for (int attempt = 0;; ++attempt) {
      kept_ = kept_name(target_);
      const int reason = keep_at(kept_, how, S_ISREG(status.st_mode));
      if (reason == 0) return;
      kept_.clear();
      // A file of that name that a gone process kept: the next count gives another name.
      if (reason != EEXIST || attempt >= 100) {
        error_ = win32_error_from_errno(reason);
        return;
      }
    }
  }
  ~previous_file() {
    if (!kept_.empty() && !stays_) ::unlink(kept_.c_str());
  }
  previous_file(const previous_file&) = delete;
  previous_file& operator=(const previous_file&) = delete;

  win32_error error() const noexcept { return error_; }
  // Where the file stays when it could not come back; empty otherwise.
  std::filesystem::path kept_at() const { return stays_ ? kept_ : std::filesystem::path(); }

  // Puts back what stood at the name, in place of whatever stands there now: the kept file takes
  // the name again (of a second name that is still the file's, nothing changes) or, where nothing
  // stood, the new file that took the name goes. False when that failed: a kept file then stays.
  bool put_back(new_file name) {
    if (!kept_.empty()) {
      if (::rename(kept_.c_str(), target_.c_str()) == 0) return true;
      stays_ = true;
      return false;
    }
    return existed_ || name == new_file::did_not_take_the_name || ::unlink(target_.c_str()) == 0 || errno == ENOENT;
  }

  // Keeps the file under its kept name for good, where coming back would do harm.
  void stay_aside() noexcept { stays_ = !kept_.empty(); }

 private:
  // Gives the file at the name the kept name too, or moves it there: 0, or why not (an errno).
  int keep_at(const std::filesystem::path& kept, keeping how, bool plain_file) const {
    if (how == keeping::second_name) {
      if (::link(target_.c_str(), kept.c_str()) == 0) return 0;
      if (errno == EEXIST || !plain_file) return errno;
    }
    // Never onto a file that stands there: rename would replace what a gone process kept.
    struct stat there {};
    if (::lstat(kept.c_str(), &there) == 0) return EEXIST;
    return ::rename(target_.c_str(), kept.c_str()) == 0 ? 0 : errno;
  }

  std::filesystem::path target_;
  std::filesystem::path kept_;
  bool existed_ = true;
  bool stays_ = false;
  win32_error error_ = win32::success;
};

// The old pair comes back after a failed commit: the last only where the first did, so that an old
// last never stands beside a new first. What cannot come back stays under its kept name.
void put_back_pair(previous_file& first, new_file first_name, previous_file& last) {
  if (first.put_back(first_name)) {
    last.put_back(new_file::did_not_take_the_name);
  } else {
    last.stay_aside();
  }
}

}  // namespace

win32_error commit_together(staged_file& first, staged_file& last) {
  if (const win32_error code = first.finish_writing()) return code;
  if (const win32_error code = last.finish_writing()) return code;
  // The old last leaves its name before anything else changes, and the new last takes it only
  // after the new first has taken its own: whenever the process stops, a reader who goes by `last`
  // finds the old pair, no `last` at all, or the new pair.
  previous_file old_last(last.target(), keeping::moved_aside);
  if (const win32_error code = old_last.error()) return last.fail(code);
  previous_file old_first(first.target(), keeping::second_name);
  win32_error code = old_first.error();
  if (code != win32::success) {
    first.fail(code);
    put_back_pair(old_first, new_file::did_not_take_the_name, old_last);
  } else if ((code = first.take_name()) != win32::success) {
    put_back_pair(old_first, new_file::did_not_take_the_name, old_last);
  } else if ((code = last.take_name()) != win32::success) {
    put_back_pair(old_first, new_file::took_the_name, old_last);
  }
  first.previous_kept_ = old_first.kept_at();
  last.previous_kept_ = old_last.kept_at();
  return code;
}

}  // namespace platform::file
