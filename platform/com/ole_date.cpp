/*
 * Converts between civil dates and automation dates, whose whole part counts days from 1899-12-30
 * and whose fraction is the time of day, and between those and fixed-width text. Day numbers come
 * from a March-based day count relative to 1970-01-01, shifted by epoch_days. ole_date_from_civil
 * checks ranges, and civil_from_ole_date splits a double back into a day and whole seconds. The
 * text readers take a wstring_view apart piece by piece, each helper removing only what it
 * matched, and every parsed value passes through ole_date_from_civil for its range checks.
 */
#include "platform/com/ole_date.h"

#include <cmath>
#include <cstdio>
#include <ctime>

namespace platform {
namespace {

// Days between 1970-01-01 and the civil date (proleptic Gregorian calendar).
long long days_from_civil(long long y, unsigned m, unsigned d) {
  // Years are counted from March so that the leap day ends the year, which puts January and
  // February in the previous year. For 1970-01-01: y becomes 1969, era 4, yoe 369, doy 306 and doe
  // 135080, and 4 × 146097 + 135080 − 719468 gives 0.
  y -= m <= 2;
  const long long era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + static_cast<long long>(doe) - 719468;
}

// Inverse of days_from_civil on the same March-based years: mp 0 is March, and January or February
// add one to the year when it is mapped back.
void civil_from_days(long long z, int& year, int& month, int& day) {
  z += 719468;
  const long long era = (z >= 0 ? z : z - 146096) / 146097;
  const unsigned doe = static_cast<unsigned>(z - era * 146097);
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  year = static_cast<int>(static_cast<long long>(yoe) + era * 400 + (month <= 2));
}

// Evaluates to -25569, so automation date 0 is 1899-12-30 and 1970-01-01 is 25569.
const long long epoch_days = days_from_civil(1899, 12, 30);

// Expects a month from 1 to 12; ole_date_from_civil checks the month before calling, so the table
// is not indexed out of range.
int days_in_month(int year, int month) {
  static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  return month == 2 && leap ? 29 : days[month - 1];
}

// Reads exactly `count` digits.
bool read_digits(std::wstring_view& text, int count, int& value) {
  // On failure `text` is left as it was, though `value` may already hold some of the digits.
  if (text.size() < static_cast<std::size_t>(count)) return false;
  value = 0;
  for (int i = 0; i < count; ++i) {
    if (text[i] < L'0' || text[i] > L'9') return false;
    value = value * 10 + (text[i] - L'0');
  }
  text.remove_prefix(count);
  return true;
}

bool read_char(std::wstring_view& text, wchar_t c) {
  if (text.empty() || text.front() != c) return false;
  text.remove_prefix(1);
  return true;
}

bool read_time(std::wstring_view& text, civil_time& time) {
  // Seconds are optional. Without a second colon `time.second` keeps its earlier value, which is 0
  // for a fresh civil_time. A colon not followed by two digits fails.
  if (!read_digits(text, 2, time.hour) || !read_char(text, L':') || !read_digits(text, 2, time.minute)) return false;
  if (read_char(text, L':') && !read_digits(text, 2, time.second)) return false;
  return true;
}

civil_time local_civil_now() {
  const std::time_t now = std::time(nullptr);
  std::tm parts{};
  // Fields are converted from tm's years since 1900 and zero-based month.
  localtime_r(&now, &parts);
  return {parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday, parts.tm_hour, parts.tm_min,
          // A leap second reads as the last second of its minute.
          parts.tm_sec > 59 ? 59 : parts.tm_sec};
}

}  // namespace

std::optional<double> ole_date_from_civil(const civil_time& t) {
  // The month is checked first so that days_in_month only sees 1 to 12; the year itself is not
  // limited.
  if (t.month < 1 || t.month > 12 || t.day < 1 || t.day > days_in_month(t.year, t.month)) return std::nullopt;
  if (t.hour < 0 || t.hour > 23 || t.minute < 0 || t.minute > 59 || t.second < 0 || t.second > 59) return std::nullopt;
  const double days = static_cast<double>(days_from_civil(t.year, t.month, t.day) - epoch_days);
  // For 1899-12-29 06:00, days is -1 and fraction is 0.25, giving -1.25. civil_from_ole_date
  // splits that back into day -1 and 21600 seconds.
  const double fraction = (t.hour * 3600 + t.minute * 60 + t.second) / 86400.0;
  // Before the epoch the fraction counts away from zero, as automation dates do.
  return days < 0 ? days - fraction : days + fraction;
}

// Dereferences without a check, relying on local_civil_now giving in-range fields; its clamp keeps
// a leap second at 59.
double ole_date_now() { return *ole_date_from_civil(local_civil_now()); }

civil_time civil_from_ole_date(double date) {
  civil_time t;
  double whole = std::trunc(date);
  long long seconds = std::llround(std::fabs(date - whole) * 86400.0);
  // Rounding can reach a whole day: 0.9999999 gives 86400 seconds. That carries into the next day,
  // away from zero, giving day 1 at 00:00:00 instead of hour 24.
  if (seconds >= 86400) {
    seconds -= 86400;
    whole += date < 0 ? -1 : 1;
  }
  civil_from_days(static_cast<long long>(whole) + epoch_days, t.year, t.month, t.day);
  t.hour = static_cast<int>(seconds / 3600);
  t.minute = static_cast<int>(seconds / 60 % 60);
  t.second = static_cast<int>(seconds % 60);
  return t;
}

std::string ole_date_to_storage_text(double date) {
  const civil_time t = civil_from_ole_date(date);
  char buffer[48];
  std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d %02d:%02d:%02d", t.year, t.month, t.day, t.hour, t.minute,
                t.second);
  return buffer;
}

std::wstring ole_date_to_text(double date) {
  const civil_time t = civil_from_ole_date(date);
  // The epoch day stands for a time without a date: 0.5 prints as "12:00:00". 0.0 has neither part
  // and falls through to the date-only "1899-12-30".
  const bool has_time = t.hour != 0 || t.minute != 0 || t.second != 0;
  const bool has_date = !(t.year == 1899 && t.month == 12 && t.day == 30);
  char buffer[48];
  if (has_date && has_time)
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d %02d:%02d:%02d", t.year, t.month, t.day, t.hour, t.minute,
                  t.second);
  else if (has_time) std::snprintf(buffer, sizeof buffer, "%02d:%02d:%02d", t.hour, t.minute, t.second);
  else std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d", t.year, t.month, t.day);
  // The formatted text holds only ASCII digits and separators, so widening each char keeps it
  // unchanged.
  return std::wstring(buffer, buffer + std::char_traits<char>::length(buffer));
}

std::optional<double> ole_date_from_text(std::wstring_view text) {
  while (!text.empty() && text.front() == L' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == L' ') text.remove_suffix(1);
  civil_time t;
  std::wstring_view rest = text;
  // A colon at index 2 marks a bare time such as "14:05". The date fields then keep the civil_time
  // defaults, so the result is the fraction alone, about 0.587.
  if (text.size() >= 3 && text[2] == L':') {
    if (!read_time(rest, t) || !rest.empty()) return std::nullopt;
    return ole_date_from_civil(t);
  }
  if (!read_digits(rest, 4, t.year) || !read_char(rest, L'-') || !read_digits(rest, 2, t.month) ||
      !read_char(rest, L'-') || !read_digits(rest, 2, t.day))
    return std::nullopt;
  if (!rest.empty()) {
    // Only a single space or 'T' may separate the date from the time; anything else after the day
    // fails.
    if (!read_char(rest, L' ') && !read_char(rest, L'T')) return std::nullopt;
    if (!read_time(rest, t) || !rest.empty()) return std::nullopt;
  }
  return ole_date_from_civil(t);
}

}  // namespace platform
