#include "platform/system/user_name.h"

#include <gtest/gtest.h>
#include <pwd.h>
#include <unistd.h>

#include "platform/testing/unprivileged_child.h"

namespace platform {
namespace {

TEST(LoginName, IsTheNameOfTheEffectiveUser) {
  const passwd* entry = ::getpwuid(::geteuid());
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(login_name(), entry->pw_name);
  EXPECT_FALSE(login_name().empty());
}

TEST(LoginName, FollowsTheUserTheProcessBecomes) {
  if (::geteuid() != 0) GTEST_SKIP() << "only root can become another user";
  // The child reports through its exit status whether it saw the name of "nobody".
  const int status = qm::testing::run_unprivileged([] {
    const passwd* nobody = ::getpwuid(qm::testing::unprivileged_user);
    return nobody != nullptr && login_name() == nobody->pw_name ? 0 : 1;
  });
  EXPECT_EQ(status, 0);
}

}  // namespace
}  // namespace platform
