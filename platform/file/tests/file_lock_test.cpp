// Exclusive locks on a lock file: refused while another holder keeps them, free again when the
// holder goes (killed included), and taken anew on the file that stands after a holder removed its.
#include "platform/file/file_lock.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>

#include <chrono>
#include <fstream>
#include <memory>
#include <string>
#include <thread>

#include "platform/testing/forked_child.h"
#include "platform/testing/temp_folder.h"

namespace platform::file {
namespace {

namespace fs = std::filesystem;
using std::chrono::milliseconds;

ino_t inode_of(const fs::path& file) {
  struct stat status {};
  return ::stat(file.c_str(), &status) == 0 ? status.st_ino : 0;
}

// Whether a process waits for the lock of that file: the kernel lists waiters with "->".
bool someone_waits_for(ino_t inode) {
  std::ifstream locks("/proc/locks");
  std::string file_id = ":";  // appended, not ":" + text, which GCC 12 warns about (-Wrestrict)
  file_id += std::to_string(inode);
  file_id += ' ';
  for (std::string line; std::getline(locks, line);)
    if (line.find("->") != std::string::npos && line.find(file_id) != std::string::npos) return true;
  return false;
}

class FileLock : public ::testing::Test {
 protected:
  test_support::temp_folder folder_;
  const fs::path file_ = folder_ / "QMEspritList.tls.lock";
};

TEST_F(FileLock, AHeldLockIsRefusedUntilItsHolderGoes) {
  for (const lock_file_end end : {lock_file_end::keep, lock_file_end::remove}) {
    SCOPED_TRACE(end == lock_file_end::keep ? "keep" : "remove");
    {
      const file_lock held(file_, std::nullopt, end);
      ASSERT_EQ(held.error(), win32::success);
      EXPECT_TRUE(fs::exists(file_));
      for (const milliseconds patience : {milliseconds(0), milliseconds(30)}) {
        const file_lock refused(file_, patience, end);
        EXPECT_EQ(refused.error(), win32::sharing_violation) << patience.count();
      }
      EXPECT_TRUE(fs::exists(file_)) << "a refused lock leaves the holder's file alone";
    }
    EXPECT_EQ(fs::exists(file_), end == lock_file_end::keep);
    const file_lock next(file_, milliseconds(0), end);
    EXPECT_EQ(next.error(), win32::success);
  }
}

TEST_F(FileLock, AKilledHolderLeavesItFree) {
  const int child = platform::test_support::run_in_child([&] {
    const file_lock held(file_, std::nullopt, lock_file_end::remove);
    if (held.error() != win32::success) return 1;
    ::raise(SIGKILL);
    return 2;
  });
  EXPECT_EQ(child, 200) << "the holder died holding the lock";
  EXPECT_TRUE(fs::exists(file_)) << "a killed holder removes nothing";
  const file_lock next(file_, milliseconds(0), lock_file_end::remove);
  EXPECT_EQ(next.error(), win32::success);
}

TEST_F(FileLock, AWaiterTakesTheLockOfTheFileThatStandsNow) {
  auto first = std::make_unique<file_lock>(file_, std::nullopt, lock_file_end::remove);
  const ino_t removed = inode_of(file_);
  win32_error waited = win32::invalid_handle;
  bool holds_the_named_file = false;
  std::thread waiter([&] {
    const file_lock second(file_, std::nullopt, lock_file_end::remove);
    waited = second.error();
    holds_the_named_file =
        fs::exists(file_) && file_lock(file_, milliseconds(0)).error() == win32::sharing_violation;
  });
  // The waiter has opened the first holder's file and waits in its lock when the holder removes it.
  for (int tries = 0; tries < 1000 && !someone_waits_for(removed); ++tries)
    std::this_thread::sleep_for(milliseconds(10));
  EXPECT_TRUE(someone_waits_for(removed));
  first.reset();
  waiter.join();
  EXPECT_EQ(waited, win32::success);
  EXPECT_TRUE(holds_the_named_file);
  EXPECT_FALSE(fs::exists(file_));
}

TEST_F(FileLock, ALockFileThatCannotBeMadeSaysWhy) {
  const file_lock missing(folder_ / "missing" / "QMEspritList.tls.lock", milliseconds(0));
  EXPECT_EQ(missing.error(), win32::file_not_found);
  fs::create_directory(file_);
  const file_lock folder(file_, milliseconds(0));
  EXPECT_EQ(folder.error(), win32::access_denied);
}

}  // namespace
}  // namespace platform::file
