// The crash check's stop point: where a run with QM_EXPORT_STOP_AFTER_ROWS stops, and that a run
// without a valid value never does.
#include "export/frame/crash_check_stop.h"

#include <gtest/gtest.h>

#include <optional>
#include <string_view>

namespace qmesprit {
namespace {

TEST(CrashCheckStop, StopsAfterTheRowsOrBeforeTheRenameOfAShorterRun) {
  struct test_case {
    std::optional<std::string_view> variable;
    long rows;
    bool all_written;
    bool due;
  };
  // clang-format off
  const test_case cases[] = {
      {"0", 0, false, true},  // before the first tool row
      {"0", 1, false, false},
      {"3", 2, false, false},
      {"3", 3, false, true},
      {"3", 2, true, true},  // only two tools: before the files are renamed
      {"3", 4, true, false},
      {"100000", 300, true, true},
      {std::nullopt, 0, false, false},  // not set: never
      {std::nullopt, 7, true, false},
      {"", 0, false, false},
      {"-1", 0, true, false},
      {"3x", 3, false, false},
      {"three", 3, false, false},
  };
  // clang-format on
  for (const test_case& c : cases)
    EXPECT_EQ(crash_check_stop(c.variable).due(c.rows, c.all_written), c.due)
        << c.variable.value_or("(not set)") << ", " << c.rows << " rows" << (c.all_written ? ", all written" : "");
}

}  // namespace
}  // namespace qmesprit
