#include "export/rules/variant_text.h"

#include <cctype>
#include <locale>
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

}  // namespace

std::string double_text(double value, std::ios_base::fmtflags flags, std::streamsize precision) {
  std::ostringstream out;
  out.imbue(std::locale::classic());
  out.flags(flags);
  out.precision(precision);
  out << value;
  std::string text = out.str();
  widen_exponent(text);
  return text;
}

void write_variant_text(std::ostream& out, const platform::_variant_t& value) {
  if (value.is_null()) return;
  if (is_real(value))
    out << double_text(value.real(), out.flags(), out.precision());
  else
    out << platform::text::wide_to_ansi(value.to_text());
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
