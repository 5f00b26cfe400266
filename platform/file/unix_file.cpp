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

// What stood at a file's name before a new file took it, kept under a temporary name of its own
// so that it can come back. A plain file is kept by a second name (no moment without the file);
// where the file system has no second names, it is moved aside. A link is kept as the link. Where
// nothing stood, coming back removes what took the name.
class previous_file {
 public:
  explicit previous_file(const std::filesystem::path& target) : target_(target) {
    struct stat status {};
    if (::lstat(target_.c_str(), &status) != 0) {
      existed_ = errno != ENOENT;
      if (existed_) error_ = last_error();
      return;
    }
    // A folder or any other kind of file cannot be replaced by a file: nothing to keep.
    if (!S_ISREG(status.st_mode) && !S_ISLNK(status.st_mode)) return;
    kept_ = claim_temporary_name(target_);
    if (::link(target_.c_str(), kept_.c_str()) == 0 ||
        (S_ISREG(status.st_mode) && ::rename(target_.c_str(), kept_.c_str()) == 0))
      return;
    error_ = last_error();
    release_temporary_name(kept_);
    kept_.clear();
  }
  ~previous_file() {
    if (kept_.empty()) return;
    ::unlink(kept_.c_str());
    release_temporary_name(kept_);
  }
  previous_file(const previous_file&) = delete;
  previous_file& operator=(const previous_file&) = delete;

  win32_error error() const noexcept { return error_; }

  // Puts back what stood at the name, whether the new file took the name or failed to: a file moved
  // aside must come back either way (a second name of the file still there changes nothing). Where
  // nothing stood, what took the name goes. Failures are ignored (the caller reports its own).
  void come_back(bool name_taken) {
    if (!kept_.empty()) ::rename(kept_.c_str(), target_.c_str());
    else if (!existed_ && name_taken) ::unlink(target_.c_str());
  }

 private:
  std::filesystem::path target_;
  std::filesystem::path kept_;
  bool existed_ = true;
  win32_error error_ = win32::success;
};

}  // namespace

win32_error commit_together(staged_file& first, staged_file& last) {
  if (const win32_error code = first.finish_writing()) return code;
  if (const win32_error code = last.finish_writing()) return code;
  previous_file previous(first.target());
  if (const win32_error code = previous.error()) return first.fail(code);
  if (const win32_error code = first.take_name()) {
    previous.come_back(false);
    return code;
  }
  if (const win32_error code = last.take_name()) {
    previous.come_back(true);
    return code;
  }
  return win32::success;
}

}  // namespace platform::file
