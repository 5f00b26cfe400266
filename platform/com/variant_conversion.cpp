// VariantChangeType's coercions: the value is first read as a number (exact integer, real or
// currency), a truth value or a text, then written in the target type with its range checks.
#include <cfloat>
#include <cmath>
#include <limits>
#include <optional>

#include "platform/com/ole_date.h"
#include "platform/com/variant.h"
#include "platform/text/text.h"

namespace platform {
namespace {

// Currency holds its value as an integer scaled by this factor, so 1.2345 is stored as 12345 and
// four decimal places are exact.
constexpr std::int64_t currency_scale = 10000;
constexpr double date_min = -657434.0;      // 1 January 100
constexpr double date_max = 2958465.99999;  // 31 December 9999

// A numeric value in the form it was held: exact integers stay exact.
struct number {
  // Which member holds the value: integer and currency use the integer member, and real uses the
  // real member.
  enum class kind { integer, real, currency } form = kind::integer;
  std::int64_t integer = 0;  // the integer, or the currency's scaled value
  double real = 0;

  double as_real() const {
    switch (form) {
      case kind::integer: return static_cast<double>(integer);
      // Dividing by the scale turns a scaled currency back into its amount, so 12345 becomes
      // 1.2345.
      case kind::currency: return static_cast<double>(integer) / currency_scale;
      default: return real;
    }
  }
};

// Rounds the quotient to the nearest integer, with exact halves going to the even neighbour. With
// a divisor of 10000, 15000 gives quotient 1 and remainder 5000, so twice the remainder equals the
// divisor; 1 is odd, so the result is 2. For 25000 the quotient stays 2, and -15000 gives -2.
std::int64_t divide_half_even(std::int64_t value, std::int64_t divisor) {
  std::int64_t quotient = value / divisor;
  const std::int64_t remainder = value % divisor;
  // Uses the remainder's magnitude so that negative values round the same way as positive ones,
  // away from zero when above a half.
  const std::int64_t twice = 2 * (remainder < 0 ? -remainder : remainder);
  if (twice > divisor || (twice == divisor && quotient % 2 != 0)) quotient += value < 0 ? -1 : 1;
  return quotient;
}

bool ieq_ascii(std::wstring_view a, std::wstring_view b) { return text::iequals(a, b); }

// Digits of a hexadecimal (&H) or octal (&O) literal.
std::optional<std::int64_t> parse_radix(std::wstring_view digits, int radix) {
  // More than 16 digits are rejected before the loop, so even 16 hexadecimal digits fit the
  // unsigned accumulator.
  if (digits.empty() || digits.size() > 16) return std::nullopt;
  std::uint64_t value = 0;
  for (wchar_t c : digits) {
    int d = -1;
    if (c >= L'0' && c <= L'9') d = c - L'0';
    else if (c >= L'a' && c <= L'f') d = c - L'a' + 10;
    else if (c >= L'A' && c <= L'F') d = c - L'A' + 10;
    // A digit at or above the radix ends the parse, so &O8 and &O9 fail.
    if (d < 0 || d >= radix) return std::nullopt;
    value = value * radix + static_cast<unsigned>(d);
  }
  return static_cast<std::int64_t>(value);
}

// A number written with "." as the decimal point: blanks around, a sign, digits, a fraction and an
// exponent; or &H / &O integers.
std::optional<number> parse_number_text(std::wstring_view text) {
  while (!text.empty() && (text.front() == L' ' || text.front() == L'\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == L' ' || text.back() == L'\t')) text.remove_suffix(1);
  // A leading "&" needs at least one more character after it; the letter then picks the radix and
  // the remaining text must be digits only.
  if (text.size() > 2 && text[0] == L'&') {
    const int radix = (text[1] == L'H' || text[1] == L'h') ? 16 : (text[1] == L'O' || text[1] == L'o') ? 8 : 0;
    if (radix == 0) return std::nullopt;
    const auto value = parse_radix(text.substr(2), radix);
    if (!value) return std::nullopt;
    return number{number::kind::integer, *value, 0};
  }
  std::string ascii;
  ascii.reserve(text.size());
  bool digits = false, point = false, exponent = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const wchar_t c = text[i];
    if (c >= L'0' && c <= L'9') {
      digits = true;
    } else if (c == L'.' && !point && !exponent) {
      point = true;
    } else if ((c == L'+' || c == L'-') && (i == 0 || text[i - 1] == L'e' || text[i - 1] == L'E')) {
    } else if ((c == L'e' || c == L'E' || c == L'd' || c == L'D') && digits && !exponent) {
      exponent = true;
      ascii += 'e';
      continue;
    } else {
      return std::nullopt;
    }
    ascii += static_cast<char>(c);
  }
  if (!digits) return std::nullopt;
  // Text with no point and no exponent is tried as an exact integer first. If that fails, as it
  // does for a value beyond the int64 range, it falls through to be read as a real.
  if (!point && !exponent)
    if (auto value = text::parse_integer(ascii)) return number{number::kind::integer, *value, 0};
  const auto value = text::parse_double(ascii);
  // Text that parses to an infinite value is refused, so only finite reals come out of text.
  if (!value || !std::isfinite(*value)) return std::nullopt;
  return number{number::kind::real, 0, *value};
}

std::wstring widen(const std::string& ascii) { return std::wstring(ascii.begin(), ascii.end()); }

// Up to `digits` significant digits, exponent written as E+nn, as automation writes reals.
std::wstring format_real(double value, int digits) {
  // Both 0.0 and -0.0 compare equal to zero, so either is written as "0".
  if (value == 0) return L"0";
  std::string s = text::format_double(value, std::chars_format::general, digits);
  for (char& c : s)
    if (c == 'e') c = 'E';
  return widen(s);
}

// The magnitude is taken in unsigned arithmetic so that the most negative scaled value can also be
// negated. For example, 5000 gives "0.5", 12345 gives "1.2345", and -50 gives "-0.005".
std::wstring format_currency(std::int64_t scaled) {
  const bool negative = scaled < 0;
  const std::uint64_t magnitude =
      negative ? 0 - static_cast<std::uint64_t>(scaled) : static_cast<std::uint64_t>(scaled);
  std::string s = std::to_string(magnitude / currency_scale);
  std::string fraction = std::to_string(magnitude % currency_scale);
  // The fraction is padded back to four digits and its trailing zeros are then dropped, so 50
  // becomes "0050", then "005".
  fraction.insert(0, 4 - fraction.size(), '0');
  while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
  if (!fraction.empty()) s += "." + fraction;
  return widen(negative ? "-" + s : s);
}

struct integer_range {
  VARTYPE type;
  long double min;
  long double max;
};

// The limits are long double so that an already rounded value can be compared against both ends of
// the 64-bit ranges.
constexpr integer_range integer_ranges[] = {
    {VT_I1, -128.0L, 127.0L},
    {VT_UI1, 0.0L, 255.0L},
    {VT_I2, -32768.0L, 32767.0L},
    {VT_UI2, 0.0L, 65535.0L},
    {VT_I4, -2147483648.0L, 2147483647.0L},
    {VT_INT, -2147483648.0L, 2147483647.0L},
    {VT_UI4, 0.0L, 4294967295.0L},
    {VT_UINT, 0.0L, 4294967295.0L},
    {VT_I8, -9223372036854775808.0L, 9223372036854775807.0L},
    {VT_UI8, 0.0L, 18446744073709551615.0L},
};

const integer_range* range_of(VARTYPE type) {
  for (const auto& r : integer_ranges)
    if (r.type == type) return &r;
  return nullptr;
}

}  // namespace

// Checks run in a fixed order: same type copies, then an EMPTY target, then NULL rules, then byte
// and object refusals. Only then is the value converted. The converted argument is assigned only
// on success, so a failing call leaves it untouched.
HRESULT _variant_t::change_type(VARTYPE target, _variant_t& converted) const {
  if (target == vt_) {
    converted = *this;
    return S_OK;
  }
  if (target == VT_EMPTY) {
    converted = _variant_t();
    return S_OK;
  }
  // A NULL source fails for every target except NULL itself, which the same-type copy above
  // already handled, and EMPTY.
  if (vt_ == VT_NULL) return DISP_E_TYPEMISMATCH;
  if (target == VT_NULL) {
    if (vt_ != VT_EMPTY) return DISP_E_TYPEMISMATCH;
    converted = _variant_t::null();
    return S_OK;
  }
  if (vt_ == VT_BYTES || target == VT_BYTES) return DISP_E_TYPEMISMATCH;
  // Objects convert to nothing else (their default member is not called here).
  if (vt_ == VT_DISPATCH || vt_ == VT_UNKNOWN || target == VT_DISPATCH || target == VT_UNKNOWN)
    return DISP_E_TYPEMISMATCH;

  _variant_t out;
  out.vt_ = target;

  // Text targets write the value; no range can fail.
  if (target == VT_BSTR) {
    switch (vt_) {
      case VT_EMPTY: out.text_.clear(); break;
      case VT_R4: out.text_ = format_real(static_cast<float>(real_), 7); break;
      case VT_R8: out.text_ = format_real(real_, 15); break;
      case VT_DATE: out.text_ = ole_date_to_text(real_); break;
      case VT_CY: out.text_ = format_currency(integer_); break;
      // A VT_UI8 value is reinterpreted as unsigned so that values above the int64 maximum print
      // as positive numbers.
      case VT_UI8: out.text_ = widen(std::to_string(static_cast<std::uint64_t>(integer_))); break;
      // Integer types and VT_BOOL print their stored integer, so a true VT_BOOL prints "-1".
      default: out.text_ = widen(std::to_string(integer_)); break;
    }
    converted = std::move(out);
    return S_OK;
  }

  // Read the source as a number.
  number source;
  switch (vt_) {
    case VT_EMPTY: break;
    case VT_R4:
    case VT_R8:
    case VT_DATE: source = number{number::kind::real, 0, real_}; break;
    case VT_CY: source = number{number::kind::currency, integer_, 0}; break;
    case VT_BSTR: {
      // "True" and "False", matched without regard to case, become the integers -1 and 0 for every
      // target, including VT_DATE.
      if (ieq_ascii(text_, L"True") || ieq_ascii(text_, L"False")) {
        source.integer = ieq_ascii(text_, L"True") ? -1 : 0;
      } else if (target == VT_DATE) {
        const auto date = ole_date_from_text(text_);
        if (!date) return DISP_E_TYPEMISMATCH;
        out.real_ = *date;
        converted = std::move(out);
        return S_OK;
      } else if (auto parsed = parse_number_text(text_)) {
        source = *parsed;
      } else {
        return DISP_E_TYPEMISMATCH;
      }
      break;
    }
    // Integer types and VT_BOOL are all read from the integer member in integer form.
    default: source.integer = integer_; break;
  }

  if (target == VT_BOOL) {
    // Currency is tested by its scaled integer, and any nonzero value, including NaN, counts as
    // true.
    const bool truth = source.form == number::kind::real ? source.real != 0 : source.integer != 0;
    out.integer_ = truth ? VARIANT_TRUE : VARIANT_FALSE;
  } else if (target == VT_R8 || target == VT_R4 || target == VT_DATE) {
    const double value = source.as_real();
    // Infinities pass this check, and only finite values beyond the float range overflow.
    if (target == VT_R4 && std::isfinite(value) && std::fabs(value) > FLT_MAX) return DISP_E_OVERFLOW;
    // The negated form also rejects NaN, because every comparison with NaN is false.
    if (target == VT_DATE && !(value >= date_min && value <= date_max)) return DISP_E_OVERFLOW;
    out.real_ = target == VT_R4 ? static_cast<float>(value) : value;
  } else if (target == VT_CY) {
    if (source.form == number::kind::integer) {
      // The limits are checked before multiplying, so the product cannot overflow; the largest
      // integer accepted is 922337203685477.
      if (source.integer > std::numeric_limits<std::int64_t>::max() / currency_scale ||
          source.integer < std::numeric_limits<std::int64_t>::min() / currency_scale)
        return DISP_E_OVERFLOW;
      out.integer_ = source.integer * currency_scale;
    } else {
      // Reals are rounded half to even after scaling, so a value that scales to 12345.5 becomes
      // 12346, and one that scales to 12346.5 also becomes 12346.
      const double scaled = text::round_half_even(source.as_real() * currency_scale);
      // The bound keeps the rounded value below 2^63 before the cast, and it also rejects NaN.
      if (!(std::fabs(scaled) < 9.2233720368547e18)) return DISP_E_OVERFLOW;
      out.integer_ = static_cast<std::int64_t>(scaled);
    }
  } else if (const integer_range* range = range_of(target)) {
    long double value = 0;
    switch (source.form) {
      case number::kind::integer:
        // A VT_UI8 source is widened as unsigned so that large values keep their true size for the
        // range check.
        value = vt_ == VT_UI8 ? static_cast<long double>(static_cast<std::uint64_t>(source.integer))
                              : static_cast<long double>(source.integer);
        break;
      case number::kind::currency:
        value = static_cast<long double>(divide_half_even(source.integer, currency_scale));
        break;
      case number::kind::real:
        if (!std::isfinite(source.real)) return DISP_E_OVERFLOW;
        value = text::round_half_even(source.real);
        break;
    }
    // Range checks run after rounding, so 255.4 fits VT_UI1 while 255.5 rounds to 256 and
    // overflows.
    if (value < range->min || value > range->max) return DISP_E_OVERFLOW;
    out.integer_ = target == VT_UI8 ? static_cast<std::int64_t>(static_cast<std::uint64_t>(value))
                                    : static_cast<std::int64_t>(value);
  } else {
    // Reached only for targets without a range entry. A text source that fails to parse has
    // already returned a type mismatch by this point.
    return DISP_E_BADVARTYPE;
  }
  converted = std::move(out);
  return S_OK;
}

}  // namespace platform
