// A command line split into its arguments by the Windows rules: blanks, quotes and backslashes.
#include "export/frame/command_line_split.h"

#include <gtest/gtest.h>

namespace qmesprit {
namespace {

using arguments = std::vector<std::string>;

TEST(CommandLineSplit, FollowsTheWindowsRules) {
  struct test_case {
    const char* line;
    arguments expected;
  };
  const test_case cases[] = {
      {"", {}},
      {"   \t ", {}},
      {"/usr/bin/post", {"/usr/bin/post"}},
      {"  post  a\tb  ", {"post", "a", "b"}},
      {"\"/opt/my tools/post\" \"first arg\" x", {"/opt/my tools/post", "first arg", "x"}},
      {"\"/opt/a b\"c d", {"/opt/a bc", "d"}},
      {"C:\\tools\\post.exe C:\\out\\", {"C:\\tools\\post.exe", "C:\\out\\"}},
      {"p a\\\\\"b c\"", {"p", "a\\b c"}},            // 2n backslashes: n, and the quote groups
      {"p a\\\\\\\"b", {"p", "a\\\"b"}},              // 2n+1 backslashes: n and a plain quote
      {"p \"say \"\"hi\"\"\"", {"p", "say \"hi\""}},  // two quotes inside quotes: one plain quote
      {"p \"\"", {"p", ""}},                          // an empty argument
      {"p \"open to the end", {"p", "open to the end"}},
      {"p $HOME; rm -rf * | cat", {"p", "$HOME;", "rm", "-rf", "*", "|", "cat"}},
  };
  for (const test_case& c : cases) EXPECT_EQ(split_command_line(c.line), c.expected) << c.line;
}

}  // namespace
}  // namespace qmesprit
