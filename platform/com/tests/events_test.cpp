// Event sources: order, unadvising during an event, failing sinks, and bindings.
#include "platform/com/events.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/com/object.h"

namespace platform::com {
namespace {

// Sink interface with a handler that does nothing by default; fire reaches it through the lambda
// it is given.
struct tick_events {
  virtual ~tick_events() = default;
  virtual void on_tick(int) {}
};

struct ITicker : IUnknown {
  QM_INTERFACE(ITicker, IUnknown, "{33333333-0000-0000-0000-000000000001}");
  virtual cookie Advise(tick_events* sink) = 0;
  virtual void Unadvise(cookie which) = 0;
};

class ticker final : public object<ticker, ITicker> {
 public:
  // ticker forwards Advise and Unadvise to its source; event_binding connects through ITicker, and
  // the test reads source.size to see the effect.
  cookie Advise(tick_events* sink) override { return source.advise(sink); }
  void Unadvise(cookie which) override { source.unadvise(which); }
  event_source<tick_events> source;
};

// Logs its name and the tick number, then runs during, so a test can act in the middle of an
// event.
struct recorder : tick_events {
  recorder(std::string name, std::vector<std::string>& log) : name(std::move(name)), log(log) {}
  void on_tick(int n) override {
    log.push_back(name + std::to_string(n));
    if (during) during();
  }
  std::string name;
  // A reference: the log has to outlive the recorder.
  std::vector<std::string>& log;
  std::function<void()> during;
};

TEST(Events, SinksAreCalledInAdviseOrder) {
  event_source<tick_events> source;
  std::vector<std::string> log;
  recorder a("a", log), b("b", log), c("c", log);
  source.advise(&b);
  const cookie ca = source.advise(&a);
  source.advise(&c);
  source.fire([](tick_events& s) { s.on_tick(1); });
  source.unadvise(ca);
  // Advised in the order b, a, c; once a is unadvised only b and c are called.
  source.fire([](tick_events& s) { s.on_tick(2); });
  EXPECT_EQ(log, (std::vector<std::string>{"b1", "a1", "c1", "b2", "c2"}));
}

TEST(Events, ASinkUnadvisedDuringAnEventIsNotCalledAgain) {
  event_source<tick_events> source;
  std::vector<std::string> log;
  recorder first("first", log), second("second", log), third("third", log);
  source.advise(&first);
  const cookie second_cookie = source.advise(&second);
  cookie third_cookie = source.advise(&third);
  // The first sink takes the second one away; the third unadvises itself when it is called.
  first.during = [&] { source.unadvise(second_cookie); };
  third.during = [&] { source.unadvise(third_cookie); };
  // In tick 1 first takes second away before its turn, so second is skipped, and third runs and
  // then unadvises itself; in tick 2 only first is left.
  source.fire([](tick_events& s) { s.on_tick(1); });
  // Cleared so that tick 2 does not unadvise second_cookie again, which would throw
  // CONNECT_E_NOCONNECTION.
  first.during = nullptr;
  source.fire([](tick_events& s) { s.on_tick(2); });
  EXPECT_EQ(log, (std::vector<std::string>{"first1", "third1", "first2"}));
}

TEST(Events, ASinkAdvisedDuringAnEventWaitsForTheNextOne) {
  event_source<tick_events> source;
  std::vector<std::string> log;
  recorder early("early", log), late("late", log);
  source.advise(&early);
  early.during = [&] {
    source.advise(&late);
    // Cleared so that late is advised only once.
    early.during = nullptr;
  };
  source.fire([](tick_events& s) { s.on_tick(1); });
  source.fire([](tick_events& s) { s.on_tick(2); });
  EXPECT_EQ(log, (std::vector<std::string>{"early1", "early2", "late2"}));
}

TEST(Events, AFailingSinkDoesNotStopTheOthers) {
  event_source<tick_events> source;
  std::vector<std::string> log;
  recorder failing("failing", log), after("after", log);
  failing.during = [] { throw _com_error(E_ACCESSDENIED, std::nullopt, L"no"); };
  source.advise(&failing);
  source.advise(&after);
  // fire catches the _com_error of the failing sink, goes on to the next sink and returns one
  // entry per failure with its HRESULT and description.
  const auto failures = source.fire([](tick_events& s) { s.on_tick(1); });
  EXPECT_EQ(log, (std::vector<std::string>{"failing1", "after1"}));
  ASSERT_EQ(failures.size(), 1u);
  EXPECT_EQ(failures[0].hr, E_ACCESSDENIED);
  EXPECT_EQ(failures[0].description, L"no");
}

TEST(Events, CookiesThatWereNotGivenOutAreRefused) {
  event_source<tick_events> source;
  std::vector<std::string> log;
  recorder sink("s", log);
  const cookie c = source.advise(&sink);
  EXPECT_NE(c, 0u);
  source.unadvise(c);
  // Refused: the cookie already unadvised, one never given out, and 0, which is never handed out.
  for (cookie bad : {c, c + 1, cookie{0}}) {
    try {
      source.unadvise(bad);
      ADD_FAILURE() << bad;
    } catch (const _com_error& e) {
      EXPECT_EQ(e.Error(), CONNECT_E_NOCONNECTION);
    }
  }
  // A null sink is refused.
  EXPECT_THROW(source.advise(nullptr), _com_error);
}

TEST(Events, ABindingMovesWithTheSourceAndEndsWithItsScope) {
  com_ptr<ticker> one = make_object<ticker>();
  com_ptr<ticker> two = make_object<ticker>();
  std::vector<std::string> log;
  recorder sink("s", log);
  {
    // Binding to one advises the sink there; binding to two first unadvises it from one;
    // bind(nullptr) only unadvises; at the end of the scope the binding leaves one as well.
    event_binding<ITicker, tick_events> binding(&sink);
    binding.bind(one);
    EXPECT_EQ(one->source.size(), 1u);
    binding.bind(two);
    EXPECT_EQ(one->source.size(), 0u);
    EXPECT_EQ(two->source.size(), 1u);
    // The only event the sink sees; one is never fired.
    two->source.fire([](tick_events& s) { s.on_tick(5); });
    binding.bind(nullptr);
    EXPECT_EQ(two->source.size(), 0u);
    binding.bind(one);
  }
  EXPECT_EQ(one->source.size(), 0u);
  EXPECT_EQ(log, (std::vector<std::string>{"s5"}));
}

}  // namespace
}  // namespace platform::com
