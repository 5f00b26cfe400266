#pragma once
// File permissions do not bind the superuser, and the tests run as root on CI: a test of what a
// user without rights sees runs its body in a child process that gives up root first.
#include <grp.h>
#include <sys/types.h>
#include <unistd.h>

#include <functional>

#include "platform/testing/forked_child.h"

namespace platform::test_support {

// The user id a child of root takes on: "nobody".
inline constexpr uid_t unprivileged_user = 65534;

// Makes the calling process (a child of root) the user `user`, with the group of the same number
// and, when given, one more group it belongs to. False when root could not be given up.
inline bool become_user(uid_t user, gid_t shared_group = static_cast<gid_t>(-1)) {
  const bool with_group = shared_group != static_cast<gid_t>(-1);
  return (with_group ? setgroups(1, &shared_group) : setgroups(0, nullptr)) == 0 && setgid(user) == 0 &&
         setuid(user) == 0 && geteuid() == user;
}

// Runs `body` in a forked child, as "nobody" when the test runs as root, and returns the child's
// exit status (the body's result); 100 when root could not be given up, 200 when the child died.
inline int run_unprivileged(const std::function<int()>& body) {
  return run_in_child([&body] {
    if (geteuid() == 0 && !become_user(unprivileged_user)) return 100;
    return body();
  });
}

}  // namespace platform::test_support
