// The messages a log keeps until the logging is set up: in order with their time, dropped without
// a writer, the oldest giving way in a small cache, and none for logs switched off.
#include "platform/logging/tests/fixture.h"

namespace platform::logging {
namespace {

using testing::LoggingTest;
using namespace std::chrono_literals;

TEST_F(LoggingTest, CachedMessagesGoOutInOrderWithTheTimeOfTheirStatement) {
  kit_.get("app").line() << "Started as: prog /T 1";
  now_ += 1s;
  kit_.get("DEBUG").line() << "settings built";
  now_ += 1s;
  kit_.get("app").line() << "Application version: 1.0.0.0";
  // The configuration comes after the messages, as the options are read after the first lines.
  configure_standard_layout();
  const auto recorder = record("*");
  EXPECT_TRUE(recorder->messages().empty());
  now_ += 1h;
  kit_.mark_set_up();
  EXPECT_EQ(recorder->messages(), (std::vector<std::string>{
                                      "07.03.2024 09:05:03 Started as: prog /T 1\n",
                                      "07.03.2024 09:05:04 [DEBUG] settings built\n",
                                      "07.03.2024 09:05:05 Application version: 1.0.0.0\n",
                                  }));
  kit_.get("app").line() << "after";
  EXPECT_EQ(recorder->messages().back(), "07.03.2024 10:05:05 after\n");
  EXPECT_TRUE(kit_.is_set_up());
}

TEST_F(LoggingTest, CachedMessagesOfALogWithoutWriterAreDropped) {
  kit_.get("app").line() << "a";
  kit_.get("DEBUG").line() << "d";
  const auto recorder = record("app");
  kit_.mark_set_up();
  EXPECT_EQ(recorder->messages(), std::vector<std::string>{"a"});
}

class SmallCache : public LoggingTest {
 protected:
  SmallCache() : LoggingTest(3) {}
};

TEST_F(SmallCache, OldestMessagesGiveWayAndOneLineCountsThem) {
  for (int i = 1; i <= 4; ++i) kit_.get("app").line() << "app " << i;
  kit_.get("DEBUG").line() << "debug 1";
  const auto recorder = record("*");
  kit_.mark_set_up();
  // Five messages in a cache of three: "app 1" and "app 2" gave way.
  EXPECT_EQ(recorder->messages(), (std::vector<std::string>{"2 earlier messages were dropped before logging was set up",
                                                            "app 3", "app 4", "debug 1"}));
}

TEST_F(SmallCache, NoticeGoesOnlyToTheLogThatLostMessages) {
  kit_.get("DEBUG").line() << "d1";
  kit_.get("DEBUG").line() << "d2";
  kit_.get("app").line() << "a1";
  kit_.get("app").line() << "a2";
  const auto app = record("app");
  const auto debug = record("DEBUG");
  kit_.mark_set_up();
  EXPECT_EQ(app->messages(), (std::vector<std::string>{"a1", "a2"}));
  EXPECT_EQ(debug->messages(),
            (std::vector<std::string>{"1 earlier message was dropped before logging was set up", "d2"}));
}

TEST_F(LoggingTest, SwitchedOffLogIsNotCached) {
  kit_.get("DEBUG").enable(false);
  EXPECT_FALSE(kit_.get("DEBUG").line());
  kit_.get("DEBUG").line() << "never";
  kit_.get("app").line() << "kept";
  const auto recorder = record("*");
  kit_.get("DEBUG").enable(true);
  kit_.mark_set_up();
  EXPECT_EQ(recorder->messages(), std::vector<std::string>{"kept"});
}

TEST_F(LoggingTest, AfterSetUpALogWithoutWriterComposesNothing) {
  const auto recorder = record("app");
  EXPECT_TRUE(kit_.get("DEBUG").line()) << "before set-up every switched-on log caches";
  kit_.mark_set_up();
  EXPECT_FALSE(kit_.get("DEBUG").line());
  EXPECT_TRUE(kit_.get("app").line());
  kit_.add_writer("DEBUG", recorder);
  EXPECT_TRUE(kit_.get("DEBUG").line());
}

}  // namespace
}  // namespace platform::logging
