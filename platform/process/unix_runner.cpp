// The system runner on Unix. A waited start goes through posix_spawn, which starts the child
// without copying the caller's page tables: a fork of a large caller (the export program starts
// the shape generator once for every tool) cost more than the child's whole run. A detached start
// forks twice, the child's failure to start passed back through a close-on-exec pipe. Everything
// a child needs is prepared before, so the forked child itself only makes async-signal-safe calls
// (the caller may have other threads).
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <optional>
#include <variant>

#include "platform/process/process.h"
#include "platform/process/unix_prepared_start.h"
#include "platform/system/errno_to_win32.h"
#include "platform/system/unique_fd.h"

namespace platform::process {
namespace {

// What the child writes into the pipe when it cannot become the program.
struct child_failure {
  enum stage_kind : int { change_folder, exec, fork } stage;
  int err;
};

[[noreturn]] void report_and_exit(int report_fd, child_failure::stage_kind stage, int err) {
  const child_failure failure{stage, err};
  [[maybe_unused]] auto written = ::write(report_fd, &failure, sizeof failure);
  ::_exit(127);
}

// A child gets no handles but its standard ones and those shared with it, as on Windows: every
// other descriptor is closed at exec, so a child never keeps a file or a lock of the caller open
// unless the caller asked for it.
void close_inherited_descriptors_at_exec(const prepared_start& start) noexcept {
  if (::close_range(3, ~0U, CLOSE_RANGE_CLOEXEC) != 0)
    for (int fd = 3; fd < start.highest_descriptor; ++fd) ::fcntl(fd, F_SETFD, FD_CLOEXEC);
  for (const int fd : start.shared_files) ::fcntl(fd, F_SETFD, 0);
}

// Runs in the child after the fork: async-signal-safe calls only.
[[noreturn]] void become_program(const prepared_start& start, int report_fd, int null_fd) noexcept {
  sigset_t nothing_blocked;
  ::sigemptyset(&nothing_blocked);
  ::sigprocmask(SIG_SETMASK, &nothing_blocked, nullptr);
  struct sigaction default_action {};
  default_action.sa_handler = SIG_DFL;
  ::sigaction(SIGPIPE, &default_action, nullptr);
  ::sigaction(SIGXFSZ, &default_action, nullptr);

  if (null_fd >= 0)
    for (int standard_fd = 0; standard_fd < 3; ++standard_fd) ::dup2(null_fd, standard_fd);
  close_inherited_descriptors_at_exec(start);

  if (!start.working_directory.empty() && ::chdir(start.working_directory.c_str()) != 0)
    report_and_exit(report_fd, child_failure::change_folder, errno);
  ::execve(start.program.c_str(), start.argv_pointers.data(), start.environment_pointers.data());
  report_and_exit(report_fd, child_failure::exec, errno);
}

start_result failure_result(const child_failure& failure) {
  if (failure.stage == child_failure::change_folder && (failure.err == ENOENT || failure.err == ENOTDIR))
    return failed_start(win32::directory);
  return failed_start(win32_error_from_errno(failure.err));
}

// Reads the child's report: nothing (end of file) once the program runs.
std::optional<child_failure> read_failure(int report_fd) {
  child_failure failure{};
  ssize_t got;
  do {
    got = ::read(report_fd, &failure, sizeof failure);
  } while (got < 0 && errno == EINTR);
  if (got == static_cast<ssize_t>(sizeof failure)) return failure;
  return std::nullopt;
}

int wait_for_exit(pid_t pid) {
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0)
    if (errno != EINTR) return -1;
  if (WIFEXITED(status)) return WEXITSTATUS(status);
  if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
  return -1;
}

struct report_pipe {
  unique_fd read_end;
  unique_fd write_end;
};

std::optional<report_pipe> open_report_pipe() {
  int ends[2];
  if (::pipe2(ends, O_CLOEXEC) != 0) return std::nullopt;
  return report_pipe{unique_fd(ends[0]), unique_fd(ends[1])};
}

// What become_program does after a fork, as posix_spawn's file actions and attributes: the
// caller's descriptors but the standard and the shared ones closed, the working folder, no signal
// blocked and SIGPIPE and SIGXFSZ back to their defaults.
class spawn_setup {
 public:
  explicit spawn_setup(const prepared_start& start) {
    ::posix_spawn_file_actions_init(&actions_);
    ::posix_spawnattr_init(&attributes_);
    sigset_t none, to_default;
    ::sigemptyset(&none);
    ::sigemptyset(&to_default);
    ::sigaddset(&to_default, SIGPIPE);
    ::sigaddset(&to_default, SIGXFSZ);
    // Below the highest shared descriptor each one is closed or, shared, kept open past the exec (a
    // dup2 onto itself clears its close-on-exec flag); a close of one not open is no failure.
    const int first_closed_from = start.shared_files.empty() ? 3 : start.shared_files.back() + 1;
    for (int fd = 3; fd < first_closed_from && error_ == 0; ++fd)
      error_ = std::binary_search(start.shared_files.begin(), start.shared_files.end(), fd)
                   ? ::posix_spawn_file_actions_adddup2(&actions_, fd, fd)
                   : ::posix_spawn_file_actions_addclose(&actions_, fd);
    // Each call gives an error number, 0 when it succeeded; the first failure is kept.
    for (const int err :
         {::posix_spawn_file_actions_addclosefrom_np(&actions_, first_closed_from),
          start.working_directory.empty()
              ? 0
              : ::posix_spawn_file_actions_addchdir_np(&actions_, start.working_directory.c_str()),
          ::posix_spawnattr_setsigmask(&attributes_, &none), ::posix_spawnattr_setsigdefault(&attributes_, &to_default),
          ::posix_spawnattr_setflags(&attributes_, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF)})
      if (error_ == 0) error_ = err;
  }
  ~spawn_setup() {
    ::posix_spawnattr_destroy(&attributes_);
    ::posix_spawn_file_actions_destroy(&actions_);
  }
  spawn_setup(const spawn_setup&) = delete;
  spawn_setup& operator=(const spawn_setup&) = delete;

  int error() const noexcept { return error_; }
  const posix_spawn_file_actions_t* actions() const noexcept { return &actions_; }
  const posix_spawnattr_t* attributes() const noexcept { return &attributes_; }

 private:
  posix_spawn_file_actions_t actions_;
  posix_spawnattr_t attributes_;
  int error_ = 0;
};

// posix_spawn reports a working folder that cannot be entered with the same code as a program
// that is not there; the folder is looked at to tell which.
start_result spawn_failure(const prepared_start& start, int err) {
  std::error_code ignored;
  if ((err == ENOENT || err == ENOTDIR) && !start.working_directory.empty() &&
      !std::filesystem::is_directory(start.working_directory, ignored))
    return failed_start(win32::directory);
  return failed_start(win32_error_from_errno(err));
}

class unix_runner final : public runner {
 public:
  start_result run_and_wait(const argument_vector& argv, const start_options& options) override {
    auto prepared = prepare_start(argv, options);
    if (auto* failed = std::get_if<start_result>(&prepared)) return *failed;
    auto& start = std::get<prepared_start>(prepared);
    start.point_at_texts();

    const spawn_setup setup(start);
    if (setup.error() != 0) return failed_start(win32_error_from_errno(setup.error()));
    pid_t child = 0;
    if (const int err = ::posix_spawn(&child, start.program.c_str(), setup.actions(), setup.attributes(),
                                      start.argv_pointers.data(), start.environment_pointers.data());
        err != 0)
      return spawn_failure(start, err);
    return started_run(wait_for_exit(child));
  }

  start_result start_detached(const argument_vector& argv, const start_options& options) override {
    auto prepared = prepare_start(argv, options);
    if (auto* failed = std::get_if<start_result>(&prepared)) return *failed;
    auto& start = std::get<prepared_start>(prepared);
    start.point_at_texts();

    unique_fd null_device(::open("/dev/null", O_RDWR | O_CLOEXEC));
    if (!null_device.valid()) return failed_start(win32_error_from_errno(errno));
    auto pipe = open_report_pipe();
    if (!pipe) return failed_start(win32_error_from_errno(errno));

    // Double fork: the middle process ends at once and is reaped here, so the program becomes
    // the child of the system's reaper and never lingers as a zombie of the caller.
    const pid_t middle = ::fork();
    if (middle < 0) return failed_start(win32_error_from_errno(errno));
    if (middle == 0) {
      const pid_t program = ::fork();
      if (program < 0) report_and_exit(pipe->write_end.get(), child_failure::fork, errno);
      if (program == 0) {
        ::setsid();
        become_program(start, pipe->write_end.get(), null_device.get());
      }
      ::_exit(0);
    }

    pipe->write_end.reset();
    wait_for_exit(middle);
    if (const auto failure = read_failure(pipe->read_end.get())) return failure_result(*failure);
    return started_run(std::nullopt);
  }
};

}  // namespace

runner& system_runner() {
  static unix_runner instance;
  return instance;
}

}  // namespace platform::process
