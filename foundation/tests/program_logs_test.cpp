// The log set-up of the program frame in the form the tool picker uses: an application log of any
// name, and the time prefix on that log only.
#include "foundation/logs/logs.h"

#include <gtest/gtest.h>

#include "foundation/tests/log_fixture.h"

namespace ucl::program {
namespace {

using testing::LogTest;
using testing::time_prefix;

std::string line(std::string_view text) { return std::string(time_prefix) + std::string(text) + "\n"; }

// The tool picker names its own application log; its debug channel writes only when asked.
TEST_F(LogTest, PickerNamesItsApplicationLog) {
  ucl::logs::log_to_file(log_file(), false, ucl::logs::timed_logs::application_log, "AppLog");
  if (auto l = kit_.get("AppLog").line()) l << "picker started";
  if (auto l = kit_.get("DebugLog").line()) l << "hidden";
  EXPECT_EQ(log_text(), line("picker started"));
}

// In the picker's form only the application log's lines carry the time prefix.
TEST_F(LogTest, PickerTimesOnlyItsApplicationLog) {
  ucl::logs::log_to_file(log_file(), true, ucl::logs::timed_logs::application_log, "AppLog");
  if (auto l = kit_.get("AppLog").line()) l << "picker started";
  if (auto l = kit_.get("DebugLog").line()) l << "query";
  EXPECT_EQ(log_text(), line("picker started") + "[DebugLog] query\n");
}

}  // namespace
}  // namespace ucl::program
