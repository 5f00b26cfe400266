// The file store on Unix: plain files, flock(2) between writers, and each hive replaced as a whole.
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

#include "platform/file/file.h"
#include "platform/registry/hive_text.h"
#include "platform/registry/store.h"
#include "platform/system/errno_to_win32.h"
#include "platform/system/unique_fd.h"

namespace platform::registry {
namespace {

// Permission problems are the platform's "access denied"; anything else is the given code.
win32_error code_for(int error, win32_error otherwise) {
  const win32_error code = win32_error_from_errno(error);
  return code == win32::access_denied ? code : otherwise;
}

// A missing file (or folder) is an empty hive.
win32_error read_hive_file(const std::filesystem::path& file, Hive hive, KeyNode& root) {
  std::string content;
  if (const win32_error read = file::read_file(file, content); read != win32::success) {
    if (read != win32::file_not_found) return read == win32::access_denied ? read : win32::cantread;
    root = KeyNode{};
    return win32::success;
  }
  auto parsed = read_hive_text(hive, content);
  if (!parsed) return win32::cantread;
  root = std::move(*parsed);
  return win32::success;
}

// Writes the hive beside its file and renames it over the file, keeping the file's permissions.
win32_error replace_hive_file(const std::filesystem::path& file, std::string_view content) {
  const win32_error replaced = file::replace_file(file, content);
  return replaced == win32::success || replaced == win32::access_denied ? replaced : win32::cantwrite;
}

// Holds the exclusive lock of one hive for the length of a change.
class HiveLock {
 public:
  explicit HiveLock(const std::filesystem::path& lock_file)
      : fd_(::open(lock_file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666)) {
    if (!fd_.valid()) {
      error_ = code_for(errno, win32::cantwrite);
      return;
    }
    while (::flock(fd_.get(), LOCK_EX) != 0) {
      if (errno != EINTR) {
        error_ = win32::cantwrite;
        return;
      }
    }
  }
  win32_error error() const { return error_; }  // the lock is held when this is 0

 private:
  unique_fd fd_;
  win32_error error_ = win32::success;
};

std::filesystem::path in_folder(const std::filesystem::path& dir, Hive hive, const char* extension) {
  return dir / (std::string(hive_name(hive)) + extension);
}

}  // namespace

std::filesystem::path FileStore::folder() const {
  return folder_.empty() ? default_registry_folder() : folder_;
}

std::filesystem::path FileStore::hive_file(Hive hive) const {
  return in_folder(folder(), hive, ".hive");
}

win32_error FileStore::load(Hive hive, KeyNode& root) { return read_hive_file(hive_file(hive), hive, root); }

win32_error FileStore::update(Hive hive, const Change& change) {
  const std::filesystem::path dir = folder();
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  if (ec) return code_for(ec.value(), win32::cantwrite);

  const HiveLock lock(in_folder(dir, hive, ".lock"));
  if (lock.error() != win32::success) return lock.error();

  const std::filesystem::path file = in_folder(dir, hive, ".hive");
  // A hive file made read-only is a hive the user may not change.
  if (::faccessat(AT_FDCWD, file.c_str(), W_OK, AT_EACCESS) != 0 && errno != ENOENT)
    return code_for(errno, win32::cantwrite);

  KeyNode root;
  if (const win32_error read = read_hive_file(file, hive, root); read != win32::success) return read;
  bool modified = false;
  if (const win32_error changed = change(root, modified); changed != win32::success || !modified) return changed;
  return replace_hive_file(file, write_hive_text(hive, root));
}

}  // namespace platform::registry
