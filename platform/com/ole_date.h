#pragma once
// Automation dates (days since 30 December 1899, the time of day as the fraction) and their one
// text form, "YYYY-MM-DD hh:mm:ss", which is locale-free and sorts like the dates themselves.
#include <optional>
#include <string>
#include <string_view>

namespace platform {

struct civil_time {
  int year = 1899, month = 12, day = 30;
  int hour = 0, minute = 0, second = 0;
};

// Nothing when a part is out of range (month 13, 30 February, hour 24 ...).
std::optional<double> ole_date_from_civil(const civil_time& time);
civil_time civil_from_ole_date(double date);

// The local date and time to the second, as the automation function Now gives it.
double ole_date_now();

// "2024-03-07 14:05:00"; the time is left out at midnight, the date when it is 1899-12-30.
std::wstring ole_date_to_text(double date);
// The full form with date and time, as the database stores dates.
std::string ole_date_to_storage_text(double date);
// Accepts "YYYY-MM-DD", "YYYY-MM-DD hh:mm[:ss]" (also with "T") and "hh:mm[:ss]".
std::optional<double> ole_date_from_text(std::wstring_view text);

}  // namespace platform
