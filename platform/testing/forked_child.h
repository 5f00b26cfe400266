#pragma once
// A test body run in a forked child process, for what a test cannot do to its own process: limits
// that stay, giving up root, or ending without clean-up as a killed program does.
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstddef>
#include <cstdio>
#include <functional>

namespace platform::test_support {

// Starts `body` in a forked child, which ends with the body's result; the child's process id. What
// the body printed (the failures of checks it made, say) is flushed before the child ends.
inline pid_t start_child(const std::function<int()>& body) {
  const pid_t pid = fork();
  if (pid == 0) {
    const int result = body();
    std::fflush(stdout);
    _exit(result);
  }
  return pid;
}

// Waits for a child that start_child started and returns its exit status (the body's result); 200
// when the child died of a signal.
inline int child_result(pid_t pid) {
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 200;
}

// Runs `body` in a forked child and returns the child's exit status (the body's result); 200 when
// the child died of a signal. The child has ended and been waited for when this returns.
inline int run_in_child(const std::function<int()>& body) { return child_result(start_child(body)); }

// The same in a child that a watchdog ends (200) when the body has not returned after `seconds`:
// a body that would wait or spin for ever fails instead of hanging the test.
inline int run_in_child_at_most(unsigned seconds, const std::function<int()>& body) {
  return run_in_child([seconds, &body] {
    alarm(seconds);
    return body();
  });
}

// The same in a child whose files cannot grow beyond `bytes`: a write past the limit fails, as on
// a full disk. 100 when the limit could not be set.
inline int run_with_file_size_limit(std::size_t bytes, const std::function<int()>& body) {
  return run_in_child([bytes, &body] {
    const rlimit limit{bytes, bytes};
    if (signal(SIGXFSZ, SIG_IGN) == SIG_ERR || setrlimit(RLIMIT_FSIZE, &limit) != 0) return 100;
    return body();
  });
}

}  // namespace platform::test_support
