// Log lines: nothing composed for a log switched off, one statement as one message, formatting
// failures, wide text as UTF-8, and the default and current managers.
#include <stdexcept>

#include "platform/logging/tests/fixture.h"
#include "platform/logging/utf8.h"

namespace platform::logging {
namespace {

using testing::LoggingTest;

// Counts how often a message asked it to write itself.
struct probe {
  int* calls;
};
// Counts only calls of this operator, so a test can prove whether a line formatted its operands.
std::ostream& operator<<(std::ostream& out, const probe& p) {
  ++*p.calls;
  return out << "probe";
}

struct throwing_value {};
std::ostream& operator<<(std::ostream&, const throwing_value&) { throw std::runtime_error("cannot format"); }

TEST_F(LoggingTest, SwitchedOffLogComposesNothing) {
  const auto recorder = record("*");
  kit_.mark_set_up();
  log& debug = kit_.get("DEBUG");
  debug.enable(false);
  int calls = 0;
  // Both the guarded form and the plain chain are checked; neither may format the probe while the
  // log is off.
  if (auto line = debug.line()) line << probe{&calls};
  debug.line() << "text " << probe{&calls} << 42;
  EXPECT_EQ(calls, 0);
  EXPECT_TRUE(recorder->messages().empty());

  debug.enable(true);
  if (auto line = debug.line()) line << probe{&calls} << ' ' << 42 << ' ' << 2.5;
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(recorder->messages(), std::vector<std::string>{"probe 42 2.5"});
}

TEST_F(LoggingTest, OneStatementIsOneMessage) {
  const auto recorder = record("app");
  kit_.mark_set_up();
  {
    auto line = kit_.get("app").line();
    line << "part one, ";
    // std::endl adds the "\n" without sending anything; the message goes out when line is
    // destroyed at the closing brace.
    line.stream() << "part two" << std::endl;
    EXPECT_TRUE(recorder->messages().empty()) << "nothing goes out before the line ends";
  }
  kit_.get("app").line() << "x" << std::endl;
  EXPECT_EQ(recorder->messages(), (std::vector<std::string>{"part one, part two\n", "x\n"}));
}

TEST_F(LoggingTest, FormattingFailureLosesOnlyThatMessage) {
  const auto recorder = record("app");
  kit_.mark_set_up();
  int calls = 0;
  // The throw from throwing_value is caught inside the line: "before " is dropped and the later
  // probe is never formatted.
  EXPECT_NO_THROW(kit_.get("app").line() << "before " << throwing_value{} << probe{&calls});
  kit_.get("app").line() << "next";
  EXPECT_EQ(calls, 0) << "nothing is composed after the failure";
  EXPECT_EQ(recorder->messages(), std::vector<std::string>{"next"});
}

TEST_F(LoggingTest, EmptyLineOffersAStreamThatDiscards) {
  kit_.mark_set_up();  // no writers: every line is empty
  auto line = kit_.get("app").line();
  ASSERT_FALSE(line);
  line.stream() << "discarded " << 1;
  // The stream reports not good after the write, showing the text went nowhere.
  EXPECT_FALSE(line.stream().good());
}

// The process-wide manager gets no writer or set-up here, so it stays not set up for other tests.
TEST(DefaultManager, IsOneInstanceForTheProcess) {
  log& app = default_manager().get("app");
  EXPECT_EQ(&default_manager(), &default_manager());
  EXPECT_EQ(&default_manager().get("app"), &app);
  EXPECT_FALSE(default_manager().is_set_up());
}

TEST_F(LoggingTest, WideTextIsWrittenAsUtf8) {
  const auto recorder = record("app");
  kit_.mark_set_up();
  if (auto line = kit_.get("app").line()) line << "Name: " << utf8{L"Fr\u00e4ser \u2300"};
  // In UTF-8, U+00E4 becomes the two bytes C3 A4 and U+2300 the three bytes E2 8C 80.
  EXPECT_EQ(recorder->messages(), std::vector<std::string>{"Name: Fr\xC3\xA4ser \xE2\x8C\x80"});
}

TEST(CurrentManager, IsTheDefaultUnlessAScopePutAnotherInPlace) {
  EXPECT_EQ(&current_manager(), &default_manager());
  // Overrides nest like a stack: leaving the inner scope restores outer, leaving outer restores
  // the default.
  manager outer, inner;
  {
    const manager_override outer_scope(outer);
    EXPECT_EQ(&current_manager(), &outer);
    {
      const manager_override inner_scope(inner);
      EXPECT_EQ(&current_manager(), &inner);
    }
    EXPECT_EQ(&current_manager(), &outer);
  }
  EXPECT_EQ(&current_manager(), &default_manager());
}

}  // namespace
}  // namespace platform::logging
