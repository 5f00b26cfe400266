// The file store on Unix: plain files, a lock file per hive between writers, and each hive replaced
// as a whole.
#include <cerrno>
#include <fcntl.h>
#include <map>
#include <mutex>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

#include "platform/file/file.h"
#include "platform/file/file_lock.h"
#include "platform/registry/hive_text.h"
#include "platform/registry/store.h"
#include "platform/system/errno_to_win32.h"

namespace platform::registry {
namespace {

// Permission problems stay the platform's "access denied"; any other failure becomes `otherwise`.
win32_error keep_access_denied(win32_error code, win32_error otherwise) {
  return code == win32::success || code == win32::access_denied ? code : otherwise;
}

// Which version of a hive file a parse was made from. Writers replace a hive file as a whole by a
// rename, so a file that still has its device, inode, size and change time is the file parsed.
struct file_version {
  dev_t device = 0;
  ino_t inode = 0;
  off_t size = 0;
  timespec changed{};
  bool operator==(const file_version& other) const {
    return device == other.device && inode == other.inode && size == other.size &&
           changed.tv_sec == other.changed.tv_sec && changed.tv_nsec == other.changed.tv_nsec;
  }
};

// The hives this process parsed last, by file: looking a class up for every object a program
// creates reads the registry each time, and parsing the hive was most of that.
class parsed_hives {
 public:
  bool find(const std::string& file, const file_version& version, key_node& root) {
    const std::lock_guard lock(mutex_);
    const auto found = hives_.find(file);
    if (found == hives_.end() || !(found->second.first == version)) return false;
    root = found->second.second;
    return true;
  }
  void keep(const std::string& file, const file_version& version, const key_node& root) {
    const std::lock_guard lock(mutex_);
    hives_.insert_or_assign(file, std::pair{version, root});
  }

 private:
  std::mutex mutex_;
  std::map<std::string, std::pair<file_version, key_node>> hives_;
};

parsed_hives& parsed() {
  static parsed_hives hives;
  return hives;
}

// A missing file (or folder) is an empty hive.
win32_error read_hive_file(const std::filesystem::path& file, hive_id hive, key_node& root) {
  // Taken before the read: a file replaced in between is newer than its version here, so the next
  // look sees a change and parses it again.
  struct stat status {};
  const bool known = ::stat(file.c_str(), &status) == 0;
  const file_version version{status.st_dev, status.st_ino, status.st_size, status.st_ctim};
  if (known && parsed().find(file.string(), version, root)) return win32::success;
  std::string content;
  if (const win32_error read = file::read_file(file, content); read != win32::success) {
    if (read != win32::file_not_found) return keep_access_denied(read, win32::cantread);
    root = key_node{};
    return win32::success;
  }
  auto text = read_hive_text(hive, content);
  if (!text) return win32::cantread;
  root = std::move(*text);
  if (known) parsed().keep(file.string(), version, root);
  return win32::success;
}

// Writes the hive beside its file and renames it over the file, keeping the file's permissions.
win32_error replace_hive_file(const std::filesystem::path& file, std::string_view content) {
  return keep_access_denied(file::replace_file(file, content), win32::cantwrite);
}

std::filesystem::path in_folder(const std::filesystem::path& dir, hive_id hive, const char* extension) {
  return dir / (std::string(hive_name(hive)) + extension);
}

}  // namespace

std::filesystem::path file_store::folder() const { return folder_.empty() ? default_registry_folder() : folder_; }

std::filesystem::path file_store::hive_file(hive_id hive) const { return in_folder(folder(), hive, ".hive"); }

win32_error file_store::load(hive_id hive, key_node& root) { return read_hive_file(hive_file(hive), hive, root); }

win32_error file_store::update(hive_id hive, const change& change) {
  const std::filesystem::path dir = folder();
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  if (ec) return keep_access_denied(win32_error_from_errno(ec.value()), win32::cantwrite);

  // The hive's lock for the length of the change.
  const file::file_lock lock(in_folder(dir, hive, ".lock"));
  if (lock.error() != win32::success) return keep_access_denied(lock.error(), win32::cantwrite);

  const std::filesystem::path file = in_folder(dir, hive, ".hive");
  // A hive file made read-only is a hive the user may not change.
  if (::faccessat(AT_FDCWD, file.c_str(), W_OK, AT_EACCESS) != 0 && errno != ENOENT)
    return keep_access_denied(win32_error_from_errno(errno), win32::cantwrite);

  key_node root;
  if (const win32_error read = read_hive_file(file, hive, root); read != win32::success) return read;
  bool modified = false;
  if (const win32_error changed = change(root, modified); changed != win32::success || !modified) return changed;
  return replace_hive_file(file, write_hive_text(hive, root));
}

}  // namespace platform::registry
