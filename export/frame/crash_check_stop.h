#pragma once
// A stop point for the crash check only (bench/export/export_robustness.sh crash, the test
// export_crash_check): with the environment variable QM_EXPORT_STOP_AFTER_ROWS=n the export run
// stops once n tool rows are written (0: before the first), or right before the two files take
// the place of the old ones when the run has fewer tools. There it writes
// "Export stopped for the crash check after <rows> tool rows." to standard error and waits to be
// killed, so the check kills it at a moment it chose instead of after a guessed time. Nothing but
// that check sets the variable; without it the run never stops.
#include <optional>
#include <string_view>

namespace qmesprit {

inline constexpr std::string_view crash_check_stop_variable = "QM_EXPORT_STOP_AFTER_ROWS";

class crash_check_stop {
 public:
  // From the variable; no stop when it is not set or holds no whole number from 0 on.
  static crash_check_stop from_environment();
  // From the variable's text, or no stop without one.
  explicit crash_check_stop(std::optional<std::string_view> after_rows);

  // Whether the run stops with `rows` tool rows written; `all_written` once no tool is left.
  bool due(long rows, bool all_written) const;
  // When due, says so and waits to be killed; returns at once otherwise.
  void check(long rows, bool all_written) const;

 private:
  std::optional<long> after_rows_;
};

}  // namespace qmesprit
