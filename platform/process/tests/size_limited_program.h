#pragma once
// A program started under a file-size limit (ulimit -f), as a shell or a batch system may start it,
// for tests that a write past the limit fails as on a full disk instead of ending the program by
// SIGXFSZ. The limit and SIGXFSZ's default action are set in the forked child before the exec, so
// the program gets nothing set aside from the test: what it does about the signal, it does itself.
#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "platform/process/unix_prepared_start.h"
#include "platform/testing/forked_child.h"

namespace platform::process::test_support {

struct size_limited_run {
  bool started = false;  // false: the test could not start the child
  int exit_code = -1;    // when the program ended by itself (127: it could not be started)
  int signal = 0;        // the signal that ended the program; 0 when it ended by itself
  std::string errors;    // what it wrote to standard error
};

// Runs the program (argv[0] a path) with the variables put into the test's environment, its files
// unable to grow beyond `bytes`, and waits for it. Standard error comes back through a pipe, which
// the limit does not reach (a file would be cut at the limit); standard input and output are
// /dev/null.
inline size_limited_run run_program_with_file_size_limit(
    std::size_t bytes, const std::vector<std::string>& argv,
    const std::vector<std::pair<std::string, std::string>>& variables = {}) {
  // Everything the child needs is made before the fork, as the runner makes it for every start:
  // after the fork, only calls that are safe there.
  process::start_options options;
  options.environment = variables;
  auto prepared = prepare_start(argv, options);
  auto* start = std::get_if<prepared_start>(&prepared);
  if (!start) return {};
  start->point_at_texts();
  int error_pipe[2];
  if (::pipe2(error_pipe, O_CLOEXEC) != 0) return {};
  const int null_device = ::open("/dev/null", O_RDWR | O_CLOEXEC);
  if (null_device < 0) {
    ::close(error_pipe[0]);
    ::close(error_pipe[1]);
    return {};
  }
  const pid_t child = platform::test_support::start_child([&] {
    struct sigaction default_action {};
    default_action.sa_handler = SIG_DFL;
    const rlimit limit{bytes, bytes};
    if (::sigaction(SIGXFSZ, &default_action, nullptr) != 0 || ::setrlimit(RLIMIT_FSIZE, &limit) != 0 ||
        ::dup2(null_device, 0) < 0 || ::dup2(null_device, 1) < 0 || ::dup2(error_pipe[1], 2) < 0)
      return 126;
    ::execve(start->program.c_str(), start->argv_pointers.data(), start->environment_pointers.data());
    return 127;
  });
  ::close(error_pipe[1]);
  ::close(null_device);

  size_limited_run run;
  char buffer[4096];
  for (ssize_t got; (got = ::read(error_pipe[0], buffer, sizeof buffer)) != 0;) {
    if (got > 0) run.errors.append(buffer, static_cast<std::size_t>(got));
    else if (errno != EINTR) break;
  }
  ::close(error_pipe[0]);
  int status = 0;
  if (child < 0 || ::waitpid(child, &status, 0) != child) return run;
  run.started = true;
  if (WIFEXITED(status)) run.exit_code = WEXITSTATUS(status);
  if (WIFSIGNALED(status)) run.signal = WTERMSIG(status);
  return run;
}

}  // namespace platform::process::test_support
