#pragma once
// File permissions do not bind the superuser, and the tests run as root on CI: a test of what a
// user without rights sees runs its body in a child process that gives up root first.
#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

namespace qm::testing {

// The user id a child of root takes on: "nobody".
inline constexpr uid_t unprivileged_user = 65534;

// Runs `body` in a forked child, as "nobody" when the test runs as root, and returns the child's
// exit status (the body's result); 100 when root could not be given up, 200 when the child died.
inline int run_unprivileged(const std::function<int()>& body) {
  const pid_t pid = fork();
  if (pid == 0) {
    if (geteuid() == 0 &&
        (setgroups(0, nullptr) != 0 || setgid(unprivileged_user) != 0 || setuid(unprivileged_user) != 0))
      _exit(100);
    _exit(body());
  }
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 200;
}

}  // namespace qm::testing
