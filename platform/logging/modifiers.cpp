/*
 * Builds the modifiers that lay out a log line, each a callable that edits the message text in
 * place using its message_context. name_prefix puts "[name] " in front and line_end adds a newline
 * to non-empty text that lacks one. time_prefix puts the message time in front, written by
 * format_time from a placeholder pattern. local_now reads the wall clock as the local_time such
 * contexts carry.
 */
#include <array>
#include <cstdio>
#include <ctime>

#include "platform/logging/logging.h"

namespace platform::logging {
namespace {

using namespace std::chrono;

// Zero-pads to width, so value 7 with width 2 gives "07"; 24 bytes hold any long long with sign
// and terminator.
std::string digits(long long value, int width) {
  char buffer[24];
  std::snprintf(buffer, sizeof buffer, "%0*lld", width, value);
  return buffer;
}

std::string format_time(std::string_view format, local_time time) {
  const local_days day = floor<days>(time);
  const year_month_day date{day};
  const hh_mm_ss<seconds> clock_time{time - day};
  const int year = static_cast<int>(date.year());
  // Longer placeholders first, so "$yyyy" is not read as "$yy" and "yy".
  const std::array<std::pair<std::string_view, std::string>, 7> placeholders{{
      {"$yyyy", digits(year, 4)},
      {"$yy", digits(year % 100, 2)},
      {"$MM", digits(static_cast<unsigned>(date.month()), 2)},
      {"$dd", digits(static_cast<unsigned>(date.day()), 2)},
      {"$hh", digits(clock_time.hours().count(), 2)},
      {"$mm", digits(clock_time.minutes().count(), 2)},
      {"$ss", digits(clock_time.seconds().count(), 2)},
  }};
  std::string out;
  // At each position the first matching placeholder wins, else one character is copied, so "$$x"
  // and "$h" pass through unchanged.
  while (!format.empty()) {
    bool replaced = false;
    for (const auto& [placeholder, value] : placeholders) {
      if (format.starts_with(placeholder)) {
        out += value;
        format.remove_prefix(placeholder.size());
        replaced = true;
        break;
      }
    }
    if (!replaced) {
      out += format.front();
      format.remove_prefix(1);
    }
  }
  return out;
}

}  // namespace

local_time local_now() {
  const std::time_t now = std::time(nullptr);
  std::tm parts{};
  // tm_year counts from 1900 and tm_mon from 0, so tm_year 124 and tm_mon 2 become March 2024.
  localtime_r(&now, &parts);
  const local_days day{year{parts.tm_year + 1900} / (parts.tm_mon + 1) / parts.tm_mday};
  return day + hours{parts.tm_hour} + minutes{parts.tm_min} + seconds{parts.tm_sec};
}

modifier name_prefix() {
  return [](std::string& text, const message_context& context) {
    std::string prefix = "[";
    prefix.append(context.log_name).append("] ");
    text.insert(0, prefix);
  };
}

modifier line_end() {
  return [](std::string& text, const message_context&) {
    if (!text.empty() && text.back() != '\n') text += '\n';
  };
}

modifier time_prefix(std::string format) {
  return [format = std::move(format)](std::string& text, const message_context& context) {
    text.insert(0, format_time(format, context.time));
  };
}

}  // namespace platform::logging
