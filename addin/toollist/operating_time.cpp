/*
 * Sums each tool's operation minutes in one pass over the document's operations, made on the first
 * question. It writes minutes as text rounded to hundredths on the decimal digits the value shows
 * rather than on its binary value.
 */
#include "addin/toollist/operating_time.h"

#include <charconv>
#include <cmath>
#include <cstdint>

#include "addin/services/run_time_errors.h"
#include "platform/text/text.h"

namespace addin {
namespace {

using platform::_variant_t;

constexpr std::int64_t power_of_ten(int exponent) {
  std::int64_t value = 1;
  for (int i = 0; i < exponent; ++i) value *= 10;
  return value;
}

// The hundredths of the value, rounded half to even on its 15 significant decimal digits; nothing
// when those digits reach no further than the hundredths anyway.
std::optional<std::int64_t> hundredths(double value) {
  // NaN and infinities have no digits to round; the caller writes them as the variant's text.
  if (!std::isfinite(value)) return std::nullopt;
  // "d.dddddddddddddde+x": the digits D as a whole number, the value being D * 10^(x - 14).
  const std::string text = platform::text::format_double(std::fabs(value), std::chars_format::scientific, 14);
  const std::size_t e = text.find('e');
  std::int64_t digits = 0;
  for (char c : text.substr(0, e))
    if (c != '.') digits = digits * 10 + (c - '0');
  int exponent = 0;
  const std::string exponent_text = text.substr(e + (text[e + 1] == '+' ? 2 : 1));
  std::from_chars(exponent_text.data(), exponent_text.data() + exponent_text.size(), exponent);
  // 2.675 gives digits 267500000000000 with exponent 0. That drops 12 digits and leaves 267 with a
  // rest equal to half; 267 being odd, the result is 268.
  const int dropped = 12 - exponent;  // digits below the hundredths
  if (dropped <= 0) return std::nullopt;
  // Below 10^-6 the value is under half a hundredth, and 10^18 is the largest divisor an int64
  // holds.
  if (dropped > 18) return 0;  // far below half a hundredth
  const std::int64_t divisor = power_of_ten(dropped);
  std::int64_t rounded = digits / divisor;
  const std::int64_t rest = digits % divisor;
  const std::int64_t half = divisor / 2;
  if (rest > half || (rest == half && rounded % 2 != 0)) ++rounded;
  return rounded;
}

}  // namespace

std::wstring operation_tool_id(host::IOperation& operation) {
  return must(must(operation.Technology()).Item(_variant_t(L"ToolID"))).Value().to_text();
}

std::optional<double> operating_times::of(const std::wstring& tool_id) {
  // read_ is set before reading, so a failed read is not repeated.
  if (!read_) read_operations();
  if (!readable_) return std::nullopt;
  const auto found = sums_.find(tool_id);
  return found == sums_.end() ? std::optional<double>(0.0) : found->second;
}

void operating_times::read_operations() {
  read_ = true;
  try {
    const auto operations = must(document_).Operations();
    const long count = must(operations).Count();
    for (long position = 1; position <= count; ++position) {
      const auto operation = operations->Item(_variant_t::of_i4(position));
      std::wstring tool_id;
      try {
        tool_id = operation_tool_id(must(operation));
      } catch (const platform::_com_error&) {
        continue;  // counts for no tool
      }
      // The first operation of a tool starts its sum at 0; later ones add to it.
      auto [sum, added] = sums_.try_emplace(tool_id, 0.0);
      // Once a tool's time has failed, it stays unreadable for the whole command.
      if (!sum->second) continue;  // that tool's time cannot be read already
      try {
        *sum->second += must(operation).OperatingTime();
      } catch (const platform::_com_error&) {
        sum->second.reset();
      }
    }
  } catch (const platform::_com_error&) {
    // A failure outside the reads of one operation makes every tool's time unreadable, partial
    // sums included.
    readable_ = false;
  }
}

std::wstring operating_time_text(double minutes) {
  const std::optional<std::int64_t> rounded = hundredths(minutes);
  if (!rounded) return _variant_t(minutes).to_text();
  const std::int64_t whole = *rounded / 100;
  const std::int64_t fraction = *rounded % 100;
  // Whole and fraction come from the magnitude. The sign is added only when something is left
  // after rounding, so -0.001 gives "0".
  std::wstring text = (minutes < 0 && *rounded != 0 ? L"-" : L"") + std::to_wstring(whole);
  if (fraction != 0) {
    text += L'.';
    text += static_cast<wchar_t>(L'0' + fraction / 10);
    // A fraction of 50 gives ".5", and 5 gives ".05".
    if (fraction % 10 != 0) text += static_cast<wchar_t>(L'0' + fraction % 10);
  }
  return text;
}

}  // namespace addin
