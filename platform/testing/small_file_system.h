#pragma once
// A folder that is a small file system of its own, for a test of what a full disk does to the
// programs: a tmpfs mounted on the folder in a forked child, in a mount namespace of the child's
// own, so that the child and the programs it starts write into it and nothing else sees it. As
// root the child mounts it directly; another user mounts it in a user namespace of its own, in
// which it keeps its user and group ids. Where the system lets neither happen, nothing runs.
#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cstddef>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "platform/testing/forked_child.h"

namespace platform::test_support {

// The result of run_on_small_file_system where no file system can be mounted.
inline constexpr int cannot_mount = 100;

// Writes a line of the process's own settings in /proc.
inline bool write_process_setting(const char* file, const std::string& text) {
  std::ofstream out(file);
  out << text;
  out.flush();
  return static_cast<bool>(out);
}

// Mounts the tmpfs for the calling process and the programs it starts; false where the system
// lets it mount nothing.
inline bool mount_small_file_system(const std::filesystem::path& folder, std::size_t bytes) {
  if (unshare(CLONE_NEWNS) != 0) {
    const std::string user = std::to_string(geteuid()), group = std::to_string(getegid());
    if (unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0 || !write_process_setting("/proc/self/setgroups", "deny") ||
        !write_process_setting("/proc/self/uid_map", user + " " + user + " 1") ||
        !write_process_setting("/proc/self/gid_map", group + " " + group + " 1"))
      return false;
  }
  // Nothing mounted from here on reaches the system's own mounts.
  if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) return false;
  const std::string size = "size=" + std::to_string(bytes);
  return mount("tmpfs", folder.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, size.c_str()) == 0;
}

// The unit a tmpfs counts in: each file with content takes whole pages.
inline std::size_t page_size() { return static_cast<std::size_t>(sysconf(_SC_PAGESIZE)); }

// Runs `body` in a forked child on whose folder an empty tmpfs of `pages` pages is mounted, and
// returns the body's result; cannot_mount where no file system can be mounted, 200 when the child
// died.
inline int run_on_small_file_system(const std::filesystem::path& folder, std::size_t pages,
                                    const std::function<int()>& body) {
  return run_in_child([&] { return mount_small_file_system(folder, pages * page_size()) ? body() : cannot_mount; });
}

}  // namespace platform::test_support
