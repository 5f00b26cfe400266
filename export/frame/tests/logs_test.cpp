// The export program's log file: the application log or every log with its layout, texts never
// composed for logs nobody writes, line feeds, UTF-8, and a second run appending.
#include "export/frame/logs.h"

#include <gtest/gtest.h>

#include <string>

#include "export/frame/tests/log_fixture.h"

namespace qmesprit {
namespace {

using testing::LogTest;
using testing::time_prefix;

std::string line(std::string_view text) { return std::string(time_prefix) + std::string(text) + "\n"; }

// The log file as the option reader sets it up for the export program, every log with its time.
void log_to(const std::filesystem::path& file, bool all_logs) {
  ucl::logs::log_to_file(file, all_logs, ucl::logs::timed_logs::every_log);
}

void log_both(int n) {
  if (auto l = app_log().line()) l << "app " << n;
  if (auto l = debug_log().line()) l << "trace " << n;
}

TEST_F(LogTest, FileReceivesTheApplicationLogOrEveryLogWithItsLayout) {
  struct test_case {
    bool all_logs;
    std::string expected;
  };
  const test_case cases[] = {
      {false, line("app 1") + line("app 2")},
      {true, line("app 1") + line("[DEBUG] trace 1") + line("app 2") + line("[DEBUG] trace 2")},
  };
  for (const test_case& c : cases) {
    platform::logging::manager kit(testing::fixed_time);
    platform::logging::manager_override scope(kit);
    std::filesystem::remove(log_file());
    log_both(1);  // cached until the logs are set up
    log_to(log_file(), c.all_logs);
    log_both(2);
    EXPECT_EQ(log_text(), c.expected) << "all logs: " << c.all_logs;
  }
}

TEST_F(LogTest, WithoutTheDebugLogNoTraceTextIsComposed) {
  log_to(log_file(), false);
  bool composed = false;
  if (auto l = debug_log().line()) composed = true;
  EXPECT_FALSE(composed);
  EXPECT_TRUE(static_cast<bool>(app_log().line()));
}

TEST_F(LogTest, DiscardedLogsDropTheCacheAndComposeNothing) {
  log_both(1);
  discard_logs();
  EXPECT_FALSE(static_cast<bool>(app_log().line()));
  EXPECT_FALSE(static_cast<bool>(debug_log().line()));
  EXPECT_FALSE(std::filesystem::exists(log_file()));
}

TEST_F(LogTest, LineFeedIsNotDoubledAndWideTextIsUtf8) {
  log_to(log_file(), true);
  if (auto l = app_log().line()) l << "ends with a line feed\n";
  if (auto l = debug_log().line()) l << "Material: " << utf8(L"Stahl \u00fcber 1.2379 \u2300") << "!";
  if (auto l = app_log().line()) l << "Name: " << utf8(L"Fr\u00e4ser");
  EXPECT_EQ(log_text(), line("ends with a line feed") +
                            line("[DEBUG] Material: Stahl \xC3\xBC"
                                 "ber 1.2379 \xE2\x8C\x80!") +
                            line("Name: Fr\xC3\xA4ser"));
}

TEST_F(LogTest, SecondRunAppendsToTheSameFile) {
  log_to(log_file(), false);
  if (auto l = app_log().line()) l << "first run";
  {
    platform::logging::manager second_kit(testing::fixed_time);
    platform::logging::manager_override scope(second_kit);
    log_to(log_file(), false);
    if (auto l = app_log().line()) l << "second run";
  }
  EXPECT_EQ(log_text(), line("first run") + line("second run"));
}

}  // namespace
}  // namespace qmesprit
