// Reading numbers from DXF value and group-code texts.
#include <charconv>
#include <cmath>
#include <string>

#include "shapeload/dxf/functions.h"
#include "shapeload/dxf/dxf_error.h"

namespace shapeload::Functions {
namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }
bool is_blank(char c) { return c == ' ' || c == '\t' || c == '\n'; }

// The leading decimal number of a text, gathered into a compact form that std::from_chars reads
// ("." as the decimal point, never a locale's). It also keeps what tells an overflow from an
// underflow when the number is out of a double's range.
class leading_number {
 public:
  leading_number(std::string_view text, bool skip_blanks) : text_(text), skip_blanks_(skip_blanks) { scan(); }

  bool has_digits() const { return mantissa_digits_ > 0; }
  // True when the number took the whole text.
  bool took_all() const { return position_ == text_.size(); }

  double Value() const {
    if (!has_digits()) return 0;
    double value = 0;
    const char* first = compact_.data();
    const char* last = first + compact_.size();
    const auto result = std::from_chars(first, last, value);
    if (result.ec == std::errc::result_out_of_range) {
      if (decimal_magnitude() > 0) throw dxf_error(platform::run_time_error::overflow);
      return negative_ ? -0.0 : 0.0;
    }
    return value;
  }

 private:
  // Looks at the next character that counts, skipping blanks when asked to.
  bool peek(char& c) {
    while (position_ < text_.size()) {
      c = text_[position_];
      if (!(skip_blanks_ && is_blank(c))) return true;
      ++position_;
    }
    return false;
  }

  void scan() {
    char c = 0;
    if (peek(c) && (c == '+' || c == '-')) {
      negative_ = c == '-';
      if (negative_) compact_.push_back('-');
      ++position_;
    }
    bool leading_zeros = true;
    while (peek(c) && is_digit(c)) {
      take(c);
      ++mantissa_digits_;
      if (c != '0') leading_zeros = false;
      if (!leading_zeros) ++integer_significant_;
    }
    if (peek(c) && c == '.') {
      take(c);
      while (peek(c) && is_digit(c)) {
        take(c);
        ++mantissa_digits_;
        if (c != '0') leading_zeros = false;
        if (leading_zeros) ++fraction_leading_zeros_;
      }
    }
    if (!has_digits()) return;
    scan_exponent();
  }

  // An exponent counts only when at least one digit follows the letter and its sign.
  void scan_exponent() {
    const std::size_t mark = position_;
    char c = 0;
    if (!(peek(c) && (c == 'e' || c == 'E' || c == 'd' || c == 'D'))) return;
    ++position_;
    std::string exponent = "e";
    bool negative = false;
    if (peek(c) && (c == '+' || c == '-')) {
      negative = c == '-';
      exponent.push_back(c);
      ++position_;
    }
    long long value = 0;
    bool digits = false;
    while (peek(c) && is_digit(c)) {
      exponent.push_back(c);
      ++position_;
      digits = true;
      if (value < exponent_limit) value = value * 10 + (c - '0');
    }
    if (!digits) {
      position_ = mark;
      return;
    }
    compact_ += exponent;
    exponent_ = negative ? -value : value;
  }

  void take(char c) {
    compact_.push_back(c);
    ++position_;
  }

  // Where the first significant digit stands: positive for numbers of 1 and more.
  long long decimal_magnitude() const {
    return integer_significant_ > 0 ? integer_significant_ + exponent_ : exponent_ - fraction_leading_zeros_;
  }

  static constexpr long long exponent_limit = 1'000'000'000;

  std::string_view text_;
  bool skip_blanks_;
  std::size_t position_ = 0;
  std::string compact_;
  bool negative_ = false;
  long long mantissa_digits_ = 0;
  long long integer_significant_ = 0;
  long long fraction_leading_zeros_ = 0;
  long long exponent_ = 0;
};

}  // namespace

double val(std::string_view text) { return leading_number(text, true).Value(); }

std::optional<double> real_value(std::string_view text) {
  const leading_number number(text, true);
  if (!number.has_digits()) return std::nullopt;
  return number.Value();
}

std::optional<double> numeric_value(std::string_view text) {
  while (!text.empty() && is_blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && is_blank(text.back())) text.remove_suffix(1);
  const leading_number number(text, false);
  if (!number.has_digits() || !number.took_all()) return std::nullopt;
  return number.Value();
}

std::optional<std::int32_t> long_value(std::string_view text) {
  // Plain digits are by far the most frequent group-code text: read them without the general scan.
  if (!text.empty() && text.size() <= 9 && text.find_first_not_of("0123456789") == std::string_view::npos) {
    std::int32_t value = 0;
    for (char c : text) value = value * 10 + (c - '0');
    return value;
  }
  const leading_number number(text, false);
  if (!number.has_digits() || !number.took_all()) return std::nullopt;
  return whole_number<std::int32_t>(number.Value());
}

}  // namespace shapeload::Functions
