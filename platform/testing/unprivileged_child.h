#pragma once
// File permissions do not bind the superuser, and the tests run as root on CI: a test of what a
// user without rights sees runs its body in a child process that gives up root first.
#include <grp.h>
#include <unistd.h>

#include <functional>

#include "platform/testing/forked_child.h"

namespace platform::test_support {

// The user id a child of root takes on: "nobody".
inline constexpr uid_t unprivileged_user = 65534;

// Runs `body` in a forked child, as "nobody" when the test runs as root, and returns the child's
// exit status (the body's result); 100 when root could not be given up, 200 when the child died.
inline int run_unprivileged(const std::function<int()>& body) {
  return run_in_child([&body] {
    if (geteuid() == 0 &&
        (setgroups(0, nullptr) != 0 || setgid(unprivileged_user) != 0 || setuid(unprivileged_user) != 0))
      return 100;
    return body();
  });
}

}  // namespace platform::test_support
