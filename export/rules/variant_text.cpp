#include "export/rules/variant_text.h"

#include <cctype>
#include <cmath>
#include <charconv>
#include <locale>
#include <optional>
#include <sstream>

#include "platform/text/text.h"

namespace qmesprit {
namespace {

// "e+06" becomes "e+006": the exponent gets at least three digits.
void widen_exponent(std::string& text) {
  const std::size_t e = text.find_last_of("eE");
  if (e == std::string::npos || e + 1 >= text.size() || (text[e + 1] != '+' && text[e + 1] != '-')) return;
  const std::size_t digits_start = e + 2;
  std::size_t digits = 0;
  while (digits_start + digits < text.size() && std::isdigit(static_cast<unsigned char>(text[digits_start + digits])))
    ++digits;
  if (digits > 0 && digits < 3) text.insert(digits_start, 3 - digits, '0');
}

bool is_real(const platform::_variant_t& value) {
  return value.vt() == platform::VT_R4 || value.vt() == platform::VT_R8;
}

// What printf would make of the stream's notation, for the flags that need nothing but a notation
// and a precision; nothing for the rest (upper case, signs, forced points, hexadecimal floats).
std::optional<std::chars_format> plain_notation(std::ios_base::fmtflags flags) {
  if (flags & (std::ios_base::uppercase | std::ios_base::showpos | std::ios_base::showpoint)) return std::nullopt;
  const std::ios_base::fmtflags notation = flags & std::ios_base::floatfield;
  if (notation == std::ios_base::fmtflags{}) return std::chars_format::general;
  if (notation == std::ios_base::fixed) return std::chars_format::fixed;
  if (notation == std::ios_base::scientific) return std::chars_format::scientific;
  return std::nullopt;
}

}  // namespace

std::string double_text(double value, std::ios_base::fmtflags flags, std::streamsize precision) {
  // Most values take this path: a row of the tool file holds over a hundred of them, and a
  // stream per value would cost more than the rest of the row.
  if (const auto notation = plain_notation(flags); notation && precision >= 0 && precision < 100) {
    char buffer[160];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, *notation, static_cast<int>(precision));
    if (result.ec == std::errc{} && std::isfinite(value)) {
      std::string text(buffer, result.ptr);
      widen_exponent(text);
      return text;
    }
  }
  std::ostringstream out;
  out.imbue(std::locale::classic());
  out.flags(flags);
  out.precision(precision);
  out << value;
  std::string text = out.str();
  widen_exponent(text);
  return text;
}

std::string variant_text(const platform::_variant_t& value, std::ios_base::fmtflags flags, std::streamsize precision) {
  if (value.is_null()) return {};
  if (is_real(value)) return double_text(value.real(), flags, precision);
  return platform::text::wide_to_ansi(value.to_text());
}

std::string variant_text(const platform::_variant_t& value, std::wstring& lost) {
  lost.clear();
  if (value.is_null() || is_real(value)) return variant_text(value);
  return platform::text::wide_to_ansi(value.to_text(), lost);
}

void write_variant_text(std::ostream& out, const platform::_variant_t& value) {
  out << variant_text(value, out.flags(), out.precision());
}

void write_variant_text(std::wostream& out, const platform::_variant_t& value) {
  if (value.is_null()) return;
  if (is_real(value)) {
    const std::string text = double_text(value.real(), out.flags(), out.precision());
    out << std::wstring(text.begin(), text.end());
  } else {
    out << value.to_text();
  }
}

std::ostream& operator<<(std::ostream& out, const variant_text_of& text) {
  write_variant_text(out, text.value);
  return out;
}

}  // namespace qmesprit
