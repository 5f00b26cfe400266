#pragma once
// A manager with a clock the test sets, and the log layout the export program configures:
// every log gets name prefix, line end and time prefix, "app" loses its name prefix again.
#include <gtest/gtest.h>

#include <memory>

#include "platform/logging/logging.h"

namespace platform::logging::testing {

using namespace std::chrono_literals;

class LoggingTest : public ::testing::Test {
 protected:
  explicit LoggingTest(std::size_t cache_limit = manager::default_cache_limit)
      : kit_([this] { return now_; }, cache_limit) {}

  void configure_standard_layout() {
    kit_.add_modifier("*", "prefix", 100, name_prefix());
    kit_.add_modifier("*", "line_end", 100, line_end());
    kit_.add_modifier("*", "time", 101, time_prefix(std::string(standard_time_format)));
    kit_.remove_modifier("app", "prefix");
  }

  std::shared_ptr<recording_writer> record(std::string_view spec) {
    auto recorder = std::make_shared<recording_writer>();
    kit_.add_writer(spec, recorder);
    return recorder;
  }

  local_time now_ = std::chrono::local_days{2024y / 3 / 7} + 9h + 5min + 3s;
  manager kit_;
};

}  // namespace platform::logging::testing
