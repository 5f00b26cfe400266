/*
 * Parses the stop count once, then answers after each written row whether the run must halt.
 * from_environment reads the variable and hands its text to the constructor, which leaves
 * after_rows_ empty for anything but a complete non-negative decimal number.
 */
#include "export/frame/crash_check_stop.h"

#include <charconv>
#include <chrono>
#include <iostream>
#include <string>
#include <thread>

#include "platform/environment/environment.h"

namespace qmesprit {

crash_check_stop crash_check_stop::from_environment() {
  const std::optional<std::string> text = platform::environment::get_variable(crash_check_stop_variable);
  return crash_check_stop(text ? std::optional<std::string_view>(*text) : std::nullopt);
}

crash_check_stop::crash_check_stop(std::optional<std::string_view> after_rows) {
  if (!after_rows || after_rows->empty()) return;
  long rows = 0;
  const auto [end, error] = std::from_chars(after_rows->data(), after_rows->data() + after_rows->size(), rows);
  // Every character must belong to a number that fits in long: "12x", "-1" or an out-of-range
  // value give no stop.
  if (error == std::errc() && end == after_rows->data() + after_rows->size() && rows >= 0) after_rows_ = rows;
}

bool crash_check_stop::due(long rows, bool all_written) const {
  // With n=5 and 3 tools, rows never reaches 5, so the stop comes when all_written is true at 3;
  // with 8 tools it comes at exactly 5.
  return after_rows_ && (rows == *after_rows_ || (all_written && rows < *after_rows_));
}

void crash_check_stop::check(long rows, bool all_written) const {
  if (!due(rows, all_written)) return;
  std::cerr << "Export stopped for the crash check after " << rows << " tool rows." << std::endl;
  // Never returns; only killing the process ends it here.
  for (;;) std::this_thread::sleep_for(std::chrono::seconds(1));
}

}  // namespace qmesprit
