// Exclusive locks on a lock file: refused while another holder keeps them, free again when the
// holder goes (killed included), taken anew on the file that stands after a holder removed its,
// shared with a program the holder starts, and taken by every user who may write in the folder.
#include "platform/file/file_lock.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "platform/process/process.h"
#include "platform/system/unique_fd.h"
#include "platform/testing/forked_child.h"
#include "platform/testing/temp_folder.h"
#include "platform/testing/unprivileged_child.h"

namespace platform::file {
namespace {

namespace fs = std::filesystem;
using std::chrono::milliseconds;

void write_file_at(const fs::path& file) { std::ofstream(file, std::ios::binary) << ""; }

// Binds a unix-domain socket at the name; the socket's file stays there when the socket is closed.
void bind_socket_at(const fs::path& file) {
  const unique_fd bound(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
  ASSERT_TRUE(bound.valid());
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  ASSERT_LT(file.native().size(), sizeof address.sun_path);
  file.native().copy(address.sun_path, sizeof address.sun_path - 1);
  ASSERT_EQ(::bind(bound.get(), reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
}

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

// Waits (30 s at most) until a process waits for the lock of that file.
bool waiter_appears(ino_t inode) {
  for (int tries = 0; tries < 3000 && !someone_waits_for(inode); ++tries) std::this_thread::sleep_for(milliseconds(10));
  return someone_waits_for(inode);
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
    holds_the_named_file = fs::exists(file_) && file_lock(file_, milliseconds(0)).error() == win32::sharing_violation;
  });
  // The waiter has opened the first holder's file and waits in its lock when the holder removes it.
  EXPECT_TRUE(waiter_appears(removed));
  first.reset();
  waiter.join();
  EXPECT_EQ(waited, win32::success);
  EXPECT_TRUE(holds_the_named_file);
  EXPECT_FALSE(fs::exists(file_));
}

// A program the holder started keeps the lock while it runs, after its starter is gone too, and
// the lock file with it: its starter, killed or ending as it should, removes nothing while the
// program still holds the lock, so that the next holder waits for the program instead of taking a
// new file's lock at once. Once both have ended, whichever ended first, the lock is free.
TEST_F(FileLock, AProgramItIsSharedWithHoldsItUntilBothHaveEnded) {
  const fs::path go = folder_ / "go";
  // A program that runs until the test lets it go.
  const process::argument_vector waiting_program = {
      "/bin/sh", "-c", "i=0; while [ ! -e \"$1\" ] && [ $i -lt 3000 ]; do sleep 0.01; i=$((i+1)); done", "sh",
      go.string()};
  enum class starter_end { killed_first, ends_first, ends_last };
  for (const starter_end end : {starter_end::killed_first, starter_end::ends_first, starter_end::ends_last}) {
    SCOPED_TRACE(end == starter_end::killed_first ? "the starter is killed first"
                 : end == starter_end::ends_first ? "the starter ends first, releasing its lock"
                                                  : "the program ends first");
    std::error_code ignored;
    fs::remove(go, ignored);
    // The starter: takes the lock, starts the program with it and, ending first, dies at once or
    // lets go of its lock and ends.
    int pipe_ends[2];
    ASSERT_EQ(::pipe(pipe_ends), 0);
    const pid_t starter = ::fork();
    if (starter == 0) {
      ::close(pipe_ends[0]);
      if (end == starter_end::ends_last) {
        const file_lock held(file_, std::nullopt, lock_file_end::remove);
        process::start_options options;
        held.share_with(options);
        [[maybe_unused]] auto written = ::write(pipe_ends[1], "s", 1);
        ::_exit(process::run_and_wait(waiting_program, options).exit_code.value_or(1));
      }
      {
        const file_lock held(file_, std::nullopt, lock_file_end::remove);
        process::start_options options;
        held.share_with(options);
        if (!process::start_detached(waiting_program, options).started) ::_exit(1);
        if (end == starter_end::killed_first) {
          [[maybe_unused]] auto written = ::write(pipe_ends[1], "s", 1);
          ::raise(SIGKILL);
        }
      }
      [[maybe_unused]] auto written = ::write(pipe_ends[1], "s", 1);
      ::_exit(0);
    }
    ::close(pipe_ends[1]);
    char started = 0;
    ASSERT_EQ(::read(pipe_ends[0], &started, 1), 1);
    ::close(pipe_ends[0]);
    if (end != starter_end::ends_last) {
      int status = 0;
      ASSERT_EQ(::waitpid(starter, &status, 0), starter);
      EXPECT_EQ(WIFSIGNALED(status), end == starter_end::killed_first) << "how the starter ended";
    }
    EXPECT_TRUE(fs::exists(file_)) << "the lock file stays while the program holds the lock";
    EXPECT_EQ(file_lock(file_, milliseconds(0), lock_file_end::remove).error(), win32::sharing_violation)
        << "the program holds the lock";
    write_file_at(go);
    if (end == starter_end::ends_last) {
      int status = 0;
      ASSERT_EQ(::waitpid(starter, &status, 0), starter);
      EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    const file_lock next(file_, milliseconds(10000));
    EXPECT_EQ(next.error(), win32::success) << "free once both have ended";
  }
}

// A program started with the lock shared takes it at once, and so does a program it passes it on
// to: an export started through the picker by the import that holds its folder does not wait for
// that import. Without the lock shared, or with the lock of another file shared, the program is
// refused. The program's own end never removes the holder's lock file, and the holder keeps the
// lock.
TEST_F(FileLock, AProgramItIsSharedWithTakesItAtOnce) {
  const fs::path other = folder_ / "QM-Esprit-Export.csv.lock";
  struct test_case {
    const char* what;
    const char* mode;
    bool shared;        // the lock of file_ shared with the program
    bool other_shared;  // the lock of another file shared instead
    int expected;
  };
  const test_case cases[] = {
      {"shared", "take", true, false, 0},
      {"shared and passed on", "pass-on", true, false, 0},
      {"not shared", "take", false, false, 1},
      {"not shared, passed on", "pass-on", false, false, 1},
      {"another file's lock shared", "take", false, true, 1},
      {"another file's lock shared and passed on", "pass-on", false, true, 1},
  };
  for (const test_case& c : cases) {
    SCOPED_TRACE(c.what);
    const file_lock held(file_, std::nullopt, lock_file_end::remove);
    const file_lock held_other(other, std::nullopt, lock_file_end::remove);
    ASSERT_EQ(held.error(), win32::success);
    ASSERT_EQ(held_other.error(), win32::success);
    process::start_options options;
    if (c.shared) held.share_with(options);
    if (c.other_shared) held_other.share_with(options);
    const auto run = process::run_and_wait({QM_FILE_LOCK_TEST_CHILD, c.mode, file_.string()}, options);
    ASSERT_TRUE(run.started) << run.error_text;
    EXPECT_EQ(run.exit_code, c.expected);
    EXPECT_TRUE(fs::exists(file_));
    EXPECT_EQ(file_lock(file_, milliseconds(0)).error(), win32::sharing_violation) << "the holder keeps it";
  }
}

// A descriptor that a program opened itself is no lock of its starter's, even where a variable left
// in its environment names it as one: the program takes the lock as its own holder, and so removes
// the lock file as it ends.
TEST_F(FileLock, AProgramsOwnDescriptorIsNoSharedLock) {
  write_file_at(file_);
  const auto run = process::run_and_wait({QM_FILE_LOCK_TEST_CHILD, "take-own", file_.string()});
  ASSERT_TRUE(run.started) << run.error_text;
  EXPECT_EQ(run.exit_code, 3);
  EXPECT_FALSE(fs::exists(file_));
}

// Two users share an exchange folder, each with the umask 022 that makes a user's new files
// read-only to the others: the second user waits for the first one's turn instead of being refused,
// and a lock file that the first one left when it was killed does not stand in the second one's way.
TEST_F(FileLock, EveryUserWhoMayWriteInTheFolderTakesItsTurn) {
  if (::geteuid() != 0) GTEST_SKIP() << "two user ids need a test run as root";
  constexpr uid_t first_user = 64001, second_user = 64002;
  constexpr gid_t users_group = 64000;
  // Runs the body in a child as the user; 100 when it cannot become the user.
  auto as_user = [](uid_t user, const std::function<int()>& body) {
    return test_support::start_child([user, &body] {
      if (!test_support::become_user(user, users_group)) return 100;
      ::umask(022);
      return body();
    });
  };
  using test_support::child_result;
  if (child_result(as_user(first_user, [] { return 0; })) == 100) GTEST_SKIP() << "this system gives no other user id";

  struct shared_folder {
    const char* what;
    fs::perms mode;
    bool of_the_group;
  };
  const shared_folder folders[] = {
      {"a folder every user may write in", fs::perms::all, false},
      {"a folder of the users' group", fs::perms::owner_all | fs::perms::group_all | fs::perms::set_gid, true},
  };
  fs::permissions(folder_.path(), fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
  for (const shared_folder& f : folders) {
    SCOPED_TRACE(f.what);
    const fs::path folder = folder_ / (f.of_the_group ? "group" : "everyone");
    fs::create_directory(folder);
    if (f.of_the_group) {
      ASSERT_EQ(::chown(folder.c_str(), 0, users_group), 0);
    }
    fs::permissions(folder, f.mode);
    const fs::path file = folder / "QMEspritList.tls.lock";
    auto take = [&file](std::optional<milliseconds> patience) {
      return [&file, patience] { return static_cast<int>(file_lock(file, patience, lock_file_end::remove).error()); };
    };

    // The first user's turn, held until the test lets it go.
    int held[2], release[2];
    ASSERT_EQ(::pipe(held), 0);
    ASSERT_EQ(::pipe(release), 0);
    const pid_t first = as_user(first_user, [&] {
      const file_lock turn(file, std::nullopt, lock_file_end::remove);
      if (turn.error() == win32::success) {
        [[maybe_unused]] auto written = ::write(held[1], "h", 1);
      }
      ::close(held[1]);
      char go = 0;
      [[maybe_unused]] auto got = ::read(release[0], &go, 1);
      return static_cast<int>(turn.error());
    });
    ::close(held[1]);
    ::close(release[0]);
    char taken = 0;
    ASSERT_EQ(::read(held[0], &taken, 1), 1) << "the first user takes the turn";
    ::close(held[0]);
    struct stat made {};
    ASSERT_EQ(::stat(file.c_str(), &made), 0);
    EXPECT_EQ(made.st_mode & 0777, f.of_the_group ? 0664u : 0666u) << "writable for the folder's users";

    EXPECT_EQ(child_result(as_user(second_user, take(milliseconds(0)))), static_cast<int>(win32::sharing_violation))
        << "busy, not refused";
    const pid_t second = as_user(second_user, take(std::nullopt));
    EXPECT_TRUE(waiter_appears(made.st_ino)) << "the second user waits for the turn";
    // A byte rather than the pipe's end: the second user's child holds the pipe open too.
    ASSERT_EQ(::write(release[1], "r", 1), 1);
    ::close(release[1]);
    EXPECT_EQ(child_result(first), 0);
    EXPECT_EQ(child_result(second), 0) << "and takes it when the first one's turn ends";

    // A lock file that a killed station of the first user left behind.
    EXPECT_EQ(child_result(as_user(first_user,
                                   [&] {
                                     const file_lock turn(file, std::nullopt, lock_file_end::remove);
                                     ::raise(SIGKILL);
                                     return 1;
                                   })),
              200);
    ASSERT_TRUE(fs::exists(file));
    // Made before a lock file was made for every user: the first user's umask alone.
    fs::permissions(file,
                    fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read);
    EXPECT_EQ(child_result(as_user(second_user, take(milliseconds(0)))), 0) << "a dead station's lock never blocks";
  }
}

TEST_F(FileLock, ALockFileThatCannotBeMadeSaysWhy) {
  const file_lock missing(folder_ / "missing" / "QMEspritList.tls.lock", milliseconds(0));
  EXPECT_EQ(missing.error(), win32::file_not_found);
  fs::create_directory(file_);
  const file_lock folder(file_, milliseconds(0));
  EXPECT_EQ(folder.error(), win32::access_denied);
}

// Anyone who may write in a shared folder may put something else at the lock's name. A link is
// never followed (the file it points to is neither locked nor made nor removed), nothing that is no
// plain file is waited on, and the lock is refused at once, whatever the wait, and the thing left
// where it stands.
TEST_F(FileLock, WhatIsNoPlainFileAtTheNameIsRefusedAtOnce) {
  const fs::path nowhere = folder_ / "nowhere";
  const fs::path target = folder_ / "a file of someone else";
  struct test_case {
    const char* what;
    std::function<void()> make;
    fs::file_type left;
  };
  const test_case cases[] = {
      {"a link that points nowhere", [&] { fs::create_symlink(nowhere, file_); }, fs::file_type::symlink},
      {"a link to a plain file",
       [&] {
         std::ofstream(target, std::ios::binary) << "kept";
         fs::create_symlink(target, file_);
       },
       fs::file_type::symlink},
      {"a pipe", [&] { ASSERT_EQ(::mkfifo(file_.c_str(), 0666), 0); }, fs::file_type::fifo},
      {"a socket", [&] { bind_socket_at(file_); }, fs::file_type::socket},
  };
  // Where the test runs as root, a second user, for whom the thing is another user's, takes the lock
  // too, in a folder that every user may write in.
  const bool as_root = ::geteuid() == 0;
  fs::permissions(folder_.path(), fs::perms::all | fs::perms::sticky_bit);
  for (const test_case& c : cases)
    for (const bool as_second_user : {false, true})
      for (const lock_file_end end : {lock_file_end::keep, lock_file_end::remove}) {
        if (as_second_user && !as_root) continue;
        SCOPED_TRACE(c.what);
        SCOPED_TRACE(as_second_user ? "taken by a second user" : "taken by the test's user");
        c.make();
        const fs::path file = file_;
        // A lock that spins or waits for ever never answers: the watchdog ends its process then.
        const int code = test_support::run_in_child_at_most(60, [&file, end, as_second_user] {
          if (as_second_user && !test_support::become_user(test_support::unprivileged_user)) return 100;
          return static_cast<int>(file_lock(file, std::nullopt, end).error());
        });
        EXPECT_EQ(code, static_cast<int>(win32::access_denied));
        EXPECT_EQ(fs::symlink_status(file_).type(), c.left);
        EXPECT_FALSE(fs::exists(nowhere)) << "nothing is made through the link";
        if (fs::exists(target)) {
          std::ifstream in(target, std::ios::binary);
          EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "kept");
        }
        fs::remove(file_);
        fs::remove(target);
      }
}

}  // namespace
}  // namespace platform::file
