#pragma once
// Which file a name stands for, for tests that tell a file kept in place from a new one put under
// its name: the file's number in its file system (its inode), as the name shows it without
// following a link.
#include <sys/stat.h>

#include <cstdint>
#include <filesystem>

namespace platform::test_support {

// 0 when nothing has the name.
inline std::uint64_t file_identity(const std::filesystem::path& name) {
  struct stat status {};
  return ::lstat(name.c_str(), &status) == 0 ? static_cast<std::uint64_t>(status.st_ino) : 0;
}

}  // namespace platform::test_support
