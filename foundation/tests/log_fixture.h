#pragma once
// A logging kit of the test's own with a fixed clock, in place of the process-wide one, and a
// temporary folder for log files.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/logging/logging.h"
#include "platform/testing/temp_folder.h"

namespace ucl::program::testing {

using namespace std::chrono_literals;

// 7 March 2024, 09:05:03: every line of these tests starts "07.03.2024 09:05:03 ".
inline platform::logging::local_time fixed_time() {
  return std::chrono::local_days{std::chrono::year{2024} / 3 / 7} + 9h + 5min + 3s;
}
inline constexpr std::string_view time_prefix = "07.03.2024 09:05:03 ";

inline std::string read_text(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

class LogTest : public ::testing::Test {
 protected:
  std::filesystem::path log_file() const { return folder_.path() / "QM-Esprit-Interface.log"; }
  std::string log_text() const { return read_text(log_file()); }

  platform::test_support::temp_folder folder_;
  platform::logging::manager kit_{fixed_time};
  platform::logging::manager_override kit_scope_{kit_};
};

}  // namespace ucl::program::testing
