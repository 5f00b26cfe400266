// The login name of the effective user, and the home folder from HOME or the user database.
#include "platform/system/user_name.h"

#include <gtest/gtest.h>
#include <pwd.h>
#include <stdlib.h>
#include <unistd.h>

#include <optional>
#include <string>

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
  const int status = platform::test_support::run_unprivileged([] {
    const passwd* nobody = ::getpwuid(platform::test_support::unprivileged_user);
    return nobody != nullptr && login_name() == nobody->pw_name ? 0 : 1;
  });
  EXPECT_EQ(status, 0);
}

// Sets or unsets HOME for its scope.
class home_variable {
 public:
  explicit home_variable(const char* value) {
    if (const char* old = ::getenv("HOME")) old_ = old;
    value ? ::setenv("HOME", value, 1) : ::unsetenv("HOME");
  }
  ~home_variable() { old_ ? ::setenv("HOME", old_->c_str(), 1) : ::unsetenv("HOME"); }

 private:
  std::optional<std::string> old_;
};

TEST(HomeFolder, IsHomeElseTheUserDatabasesFolder) {
  const passwd* entry = ::getpwuid(::geteuid());
  ASSERT_NE(entry, nullptr);
  {
    home_variable home("/srv/elsewhere");
    EXPECT_EQ(home_folder(), std::filesystem::path("/srv/elsewhere"));
  }
  for (const char* unset_or_empty : {static_cast<const char*>(nullptr), ""}) {
    home_variable home(unset_or_empty);
    EXPECT_EQ(home_folder(), std::filesystem::path(entry->pw_dir));
  }
}

}  // namespace
}  // namespace platform
