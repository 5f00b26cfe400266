// The layout of log lines: the export program's standard layout, time prefixes, and the order and
// scope of modifiers.
#include "platform/logging/tests/fixture.h"

namespace platform::logging {
namespace {

using testing::LoggingTest;
using namespace std::chrono_literals;

// One standard-layout case: the log written to, the message, and the exact line the recorder must
// get; name labels the instance.
struct layout_case {
  const char* name;
  const char* log_name;
  std::string message;
  std::string line;
};
// Lets gtest show a failing case by its name rather than its bytes.
void PrintTo(const layout_case& c, std::ostream* out) { *out << c.name; }

class StandardLayout : public LoggingTest, public ::testing::WithParamInterface<layout_case> {};

TEST_P(StandardLayout, LaysOutOneMessage) {
  const layout_case& c = GetParam();
  configure_standard_layout();
  const auto recorder = record("*");
  // Set up before the message so it is written at once instead of cached; the fixture clock stays
  // at 07.03.2024 09:05:03.
  kit_.mark_set_up();
  kit_.get(c.log_name).line() << c.message;
  EXPECT_EQ(recorder->messages(), std::vector<std::string>{c.line});
}

// Instance names come from layout_case::name, so each must be unique and valid as a test name.
INSTANTIATE_TEST_SUITE_P(
    Logging, StandardLayout,
    ::testing::Values(layout_case{"AppHasNoNamePrefix", "app", "Started as: QM-Esprit-Interface /T 12",
                                  "07.03.2024 09:05:03 Started as: QM-Esprit-Interface /T 12\n"},
                      layout_case{"DebugHasNamePrefix", "DEBUG", "Win32GUI initialized",
                                  "07.03.2024 09:05:03 [DEBUG] Win32GUI initialized\n"},
                      // The line end is not doubled, and a message's own blank lines stay.
                      layout_case{"LineEndNotDoubled", "app", "Finished.\n\n", "07.03.2024 09:05:03 Finished.\n\n"},
                      layout_case{"DebugLineEndNotDoubled", "DEBUG", "prepared\n",
                                  "07.03.2024 09:05:03 [DEBUG] prepared\n"},
                      // An empty message gets no line end; the debug log's name prefix makes its message non-empty.
                      layout_case{"EmptyAppMessage", "app", "", "07.03.2024 09:05:03 "},
                      layout_case{"EmptyDebugMessage", "DEBUG", "", "07.03.2024 09:05:03 [DEBUG] \n"},
                      // "*" reaches logs created after the configuration.
                      layout_case{"FutureLog", "later", "x", "07.03.2024 09:05:03 [later] x\n"}),
    [](const auto& info) { return std::string(info.param.name); });

// In the third case "$yy" of 2005 gives "05", while "$$x" and "$h" match no placeholder and stay
// as written.
TEST_F(LoggingTest, TimePrefixFormats) {
  const struct {
    const char* format;
    local_time time;
    const char* text;
  } cases[] = {
      {"$dd.$MM.$yyyy $hh:$mm:$ss ", std::chrono::local_days{2024y / 3 / 7} + 9h + 5min + 3s, "07.03.2024 09:05:03 "},
      {"$dd.$MM.$yyyy $hh:$mm:$ss ", std::chrono::local_days{1999y / 12 / 31} + 23h + 59min + 59s,
       "31.12.1999 23:59:59 "},
      {"$yy-$MM-$dd|$$x $h", std::chrono::local_days{2005y / 1 / 2}, "05-01-02|$$x $h"},
  };
  for (const auto& c : cases) {
    std::string text;
    // Called directly on empty text, without a manager, so the result is the prefix alone.
    time_prefix(c.format)(text, message_context{"app", c.time});
    EXPECT_EQ(text, c.text) << c.format;
  }
}

// Traced: a1 and a2 share index 1 and keep the order added, b at 2 belongs to "x" only, c at 3
// runs last, so "x" yields ":a1a2bc" and "y" ":a1a2c".
TEST_F(LoggingTest, ModifiersRunInAscendingIndexEqualIndexesAsAdded) {
  const auto append = [](std::string piece) {
    return [piece](std::string& text, const message_context&) { text += piece; };
  };
  kit_.add_modifier("*", "c", 3, append("c"));
  kit_.add_modifier("*", "a1", 1, append("a1"));
  kit_.add_modifier("x", "b", 2, append("b"));
  kit_.add_modifier("*", "a2", 1, append("a2"));
  const auto recorder = record("*");
  kit_.mark_set_up();
  kit_.get("x").line() << ":";
  kit_.get("y").line() << ":";
  EXPECT_EQ(recorder->messages(), (std::vector<std::string>{":a1a2bc", ":a1a2c"}));
}

TEST_F(LoggingTest, RemovingAModifierAffectsOneLogOnly) {
  kit_.add_modifier("*", "prefix", 100, name_prefix());
  kit_.add_modifier("*", "line_end", 100, line_end());
  // The removal is scoped to "app"; the "*" modifier still reaches every other log, including ones
  // created later.
  kit_.remove_modifier("app", "prefix");
  const auto recorder = record("*");
  kit_.mark_set_up();
  kit_.get("app").line() << "a";
  kit_.get("other").line() << "b";
  // "app" gets only the line end; "other" gets the name prefix, then the line end, as both sit at
  // index 100 in the order added.
  EXPECT_EQ(recorder->messages(), (std::vector<std::string>{"a\n", "[other] b\n"}));
}

}  // namespace
}  // namespace platform::logging
