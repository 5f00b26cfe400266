// OLE dates: civil times and their serial numbers, their text forms, and now in local time.
#include "platform/com/ole_date.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <time.h>

#include <ctime>
#include <optional>
#include <string>

namespace platform {
namespace {

// Serial 0 is 1899-12-30, and the time of day is the fraction of the day. 1900-01-01 06:00 is two
// days later plus 6/24, which gives 2.25. For a negative serial the fraction still counts forward
// from midnight: -1.25 is 29 December 06:00, not 28 December 18:00.
TEST(OleDate, CivilDatesAndSerialNumbers) {
  struct test_case {
    civil_time time;
    double serial;
  };
  // clang-format off
  const test_case cases[] = {
      {{1899, 12, 30, 0, 0, 0}, 0.0},
      {{1899, 12, 31, 0, 0, 0}, 1.0},
      {{1900, 1, 1, 6, 0, 0}, 2.25},
      {{2000, 2, 29, 0, 0, 0}, 36585.0},
      {{2024, 3, 7, 12, 0, 0}, 45358.5},
      {{1899, 12, 29, 6, 0, 0}, -1.25},
  };
  // clang-format on
  for (const auto& c : cases) {
    // Exact equality holds because every serial here is a whole or binary fraction (0.25, 0.5).
    EXPECT_EQ(ole_date_from_civil(c.time), c.serial);
    const civil_time back = civil_from_ole_date(c.serial);
    EXPECT_EQ(back.year, c.time.year);
    EXPECT_EQ(back.day, c.time.day);
    EXPECT_EQ(back.hour, c.time.hour);
  }
  // Impossible times give no serial: 2023 is no leap year, and hour 24 is rejected instead of
  // rolling over to the next day.
  EXPECT_FALSE(ole_date_from_civil({2023, 2, 29}));
  EXPECT_FALSE(ole_date_from_civil({2023, 1, 1, 24, 0, 0}));
}

// 0.75 is 18/24 of a day. A serial below 1 is written as its time only. Parsing accepts a 'T'
// between date and time, surrounding spaces and a time without seconds, but rejects an unpadded
// month or day and an hour with no minutes.
TEST(OleDate, TextForms) {
  EXPECT_EQ(ole_date_to_storage_text(45358.5), "2024-03-07 12:00:00");
  EXPECT_EQ(ole_date_to_text(0.75), L"18:00:00");
  EXPECT_EQ(ole_date_from_text(L"2024-03-07T12:00:00"), 45358.5);
  EXPECT_EQ(ole_date_from_text(L" 18:00 "), 0.75);
  EXPECT_FALSE(ole_date_from_text(L"2024-3-7"));
  EXPECT_FALSE(ole_date_from_text(L"2024-03-07 12"));
}

// Sets the time zone for the test's scope and puts the old one back.
class time_zone {
 public:
  // Saves TZ before overwriting it; tzset makes the C library read the new zone.
  explicit time_zone(const char* zone) {
    if (const char* old = ::getenv("TZ")) old_ = old;
    ::setenv("TZ", zone, 1);
    ::tzset();
  }
  ~time_zone() {
    if (old_) ::setenv("TZ", old_->c_str(), 1);
    else ::unsetenv("TZ");
    ::tzset();
  }

 private:
  // Left empty when TZ was unset, so the destructor unsets it again instead of setting an empty
  // zone.
  std::optional<std::string> old_;
};

// POSIX TZ offsets count west as positive: "QMT-3" is three hours ahead of UTC and "QMT+5:30" five
// and a half behind. At Unix time 0, "QMT-3" would give 25569 + 3/24 = 25569.125.
TEST(OleDate, NowIsTheLocalTimeOfTheProcessTimeZone) {
  // 1970-01-01 is day 25569 of the automation calendar.
  constexpr double unix_epoch = 25569.0;
  // Two seconds expressed in days, allowing the clock to tick between time() and ole_date_now().
  constexpr double two_seconds = 2.0 / 86400.0;
  struct test_case {
    const char* zone;
    double hours_ahead;
  };
  for (const test_case c : {test_case{"UTC0", 0.0}, test_case{"QMT-3", 3.0}, test_case{"QMT+5:30", -5.5}}) {
    SCOPED_TRACE(c.zone);
    time_zone zone(c.zone);
    const double expected = unix_epoch + static_cast<double>(std::time(nullptr)) / 86400.0 + c.hours_ahead / 24.0;
    EXPECT_NEAR(ole_date_now(), expected, two_seconds);
  }
}

}  // namespace
}  // namespace platform
