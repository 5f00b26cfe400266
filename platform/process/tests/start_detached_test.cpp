// Starting a program without waiting: the call returns while the program runs on, and the
// program never becomes a child the caller would have to reap.
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <sstream>
#include <thread>

#include <gtest/gtest.h>

#include "platform/process/process.h"
#include "platform/process/tests/test_support.h"

namespace platform::process {
namespace {

using namespace test_support;

const std::string child = QM_PROCESS_TEST_CHILD;

// Waits for a file the detached program writes; the program gives up by itself after 30 s.
bool appears_within(const fs::path& file, std::chrono::seconds limit) {
  const auto give_up = std::chrono::steady_clock::now() + limit;
  while (!fs::exists(file)) {
    if (std::chrono::steady_clock::now() > give_up) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return true;
}

TEST(StartDetached, ReturnsWhileTheProgramRunsOnAndLeavesNoChild) {
  temp_folder folder;
  // The program cannot end before the test writes "go": a start that waited would never return.
  const auto result = start_detached({child, "linger", folder.path().string()});
  ASSERT_TRUE(result.started);
  EXPECT_EQ(result.error, win32::success);
  EXPECT_FALSE(result.exit_code.has_value());
  EXPECT_FALSE(fs::exists(folder / "done"));

  // Nothing to reap: neither the program nor a process in between is a child of ours.
  int status = 0;
  EXPECT_EQ(::waitpid(-1, &status, WNOHANG), -1);
  EXPECT_EQ(errno, ECHILD);

  write_file(folder / "go", "", not_executable);
  ASSERT_TRUE(appears_within(folder / "done", std::chrono::seconds(30)));
  std::istringstream done(read_file(folder / "done"));
  pid_t parent = 0;
  std::string standard_output;
  done >> parent >> standard_output;
  EXPECT_NE(parent, ::getpid());
  EXPECT_EQ(standard_output, "/dev/null");
}

TEST(StartDetached, TakesTheWorkingDirectoryAndEnvironment) {
  temp_folder folder;
  fs::create_directory(folder / "work");
  const auto result =
      start_detached({child, "env", "env.out"}, in_folder(folder / "work", {{"QM_PROCESS_TEST_EXTRA", "detached"}}));
  ASSERT_TRUE(result.started);
  ASSERT_TRUE(appears_within(folder / "work" / "env.out", std::chrono::seconds(30)));
  EXPECT_NE(read_file(folder / "work" / "env.out").find(std::string("QM_PROCESS_TEST_EXTRA=detached") + '\0'),
            std::string::npos);
}

TEST(StartDetached, KeepsOnlyTheSharedFilesOpen) {
  temp_folder folder;
  const int other = ::open((folder / "other").c_str(), O_CREAT | O_WRONLY, 0600);  // inheritable
  const int shared = ::open((folder / "shared").c_str(), O_CREAT | O_WRONLY | O_CLOEXEC, 0600);
  start_options options;
  options.shared_files = {shared};
  const auto result = start_detached({child, "fds", (folder / "fds").string()}, options);
  ::close(other);
  ::close(shared);
  ASSERT_TRUE(result.started);
  ASSERT_TRUE(appears_within(folder / "fds", std::chrono::seconds(30)));
  EXPECT_EQ(read_file(folder / "fds"), std::to_string(shared) + "\n");
}

}  // namespace
}  // namespace platform::process
