// The login name of the effective user, and the home folder from HOME or the user database.
#include "platform/system/user_name.h"

#include <gtest/gtest.h>
#include <pwd.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <optional>
#include <string>
#include <vector>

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

// What the probe, a program linked like QMxTShape (fully static where the platform allows), prints
// when started with nothing in its environment but `variables`; empty when it did not run.
std::string probe_output(std::vector<std::string> variables) {
  int pipe_ends[2];
  if (::pipe(pipe_ends) != 0) return {};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipe_ends[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, pipe_ends[0]);
  std::vector<char*> environment;
  for (auto& variable : variables) environment.push_back(variable.data());
  environment.push_back(nullptr);
  char program[] = QM_USER_FOLDERS_PROBE;
  char* arguments[] = {program, nullptr};
  pid_t child = 0;
  const bool started = posix_spawn(&child, program, &actions, nullptr, arguments, environment.data()) == 0;
  posix_spawn_file_actions_destroy(&actions);
  ::close(pipe_ends[1]);
  std::string output;
  char buffer[512];
  for (ssize_t n; started && (n = ::read(pipe_ends[0], buffer, sizeof buffer)) > 0;) output.append(buffer, n);
  ::close(pipe_ends[0]);
  int status = 0;
  if (started) ::waitpid(child, &status, 0);
  return started && WIFEXITED(status) && WEXITSTATUS(status) == 0 ? output : std::string();
}

// A program started without HOME (by a service, say) still finds the user's folder and name.
TEST(HomeFolder, AStaticProgramFindsItWithoutHome) {
  const passwd* entry = ::getpwuid(::geteuid());
  ASSERT_NE(entry, nullptr);
  const std::string name = entry->pw_name;
  const std::string home = entry->pw_dir;
  const struct {
    std::vector<std::string> environment;
    std::string expected;
  } cases[] = {
      {{}, name + "\n" + home + "\n"},
      {{"HOME="}, name + "\n" + home + "\n"},
      {{"LANG=C", "HOME=/srv/elsewhere"}, name + "\n/srv/elsewhere\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.environment.empty() ? "no environment" : c.environment.back());
    EXPECT_EQ(probe_output(c.environment), c.expected);
  }
}

}  // namespace
}  // namespace platform
