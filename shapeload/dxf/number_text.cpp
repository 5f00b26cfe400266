// Reading numbers from DXF value and group-code texts.
#include <charconv>
#include <cmath>
#include <string>

#include "shapeload/dxf/functions.h"
#include "shapeload/dxf/dxf_error.h"

namespace shapeload::Functions {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n'; }

// The leading decimal number of a text, gathered into a compact form that std::from_chars reads
// ("." as the decimal point, never a locale's). It also keeps what tells an overflow from an
// underflow when the number is out of a double's range.
class LeadingNumber {
 public:
  LeadingNumber(std::string_view text, bool skipBlanks) : text_(text), skipBlanks_(skipBlanks) {
    Scan();
  }

  bool HasDigits() const { return mantissaDigits_ > 0; }
  // True when the number took the whole text.
  bool TookAll() const { return position_ == text_.size(); }

  double Value() const {
    if (!HasDigits()) return 0;
    double value = 0;
    const char* first = compact_.data();
    const char* last = first + compact_.size();
    const auto result = std::from_chars(first, last, value);
    if (result.ec == std::errc::result_out_of_range) {
      if (DecimalMagnitude() > 0) throw DxfError(platform::run_time_error::overflow);
      return negative_ ? -0.0 : 0.0;
    }
    return value;
  }

 private:
  // Looks at the next character that counts, skipping blanks when asked to.
  bool Peek(char& c) {
    while (position_ < text_.size()) {
      c = text_[position_];
      if (!(skipBlanks_ && IsBlank(c))) return true;
      ++position_;
    }
    return false;
  }

  void Scan() {
    char c = 0;
    if (Peek(c) && (c == '+' || c == '-')) {
      negative_ = c == '-';
      if (negative_) compact_.push_back('-');
      ++position_;
    }
    bool leadingZeros = true;
    while (Peek(c) && IsDigit(c)) {
      Take(c);
      ++mantissaDigits_;
      if (c != '0') leadingZeros = false;
      if (!leadingZeros) ++integerSignificant_;
    }
    if (Peek(c) && c == '.') {
      Take(c);
      while (Peek(c) && IsDigit(c)) {
        Take(c);
        ++mantissaDigits_;
        if (c != '0') leadingZeros = false;
        if (leadingZeros) ++fractionLeadingZeros_;
      }
    }
    if (!HasDigits()) return;
    ScanExponent();
  }

  // An exponent counts only when at least one digit follows the letter and its sign.
  void ScanExponent() {
    const std::size_t mark = position_;
    char c = 0;
    if (!(Peek(c) && (c == 'e' || c == 'E' || c == 'd' || c == 'D'))) return;
    ++position_;
    std::string exponent = "e";
    bool negative = false;
    if (Peek(c) && (c == '+' || c == '-')) {
      negative = c == '-';
      exponent.push_back(c);
      ++position_;
    }
    long long value = 0;
    bool digits = false;
    while (Peek(c) && IsDigit(c)) {
      exponent.push_back(c);
      ++position_;
      digits = true;
      if (value < kExponentLimit) value = value * 10 + (c - '0');
    }
    if (!digits) {
      position_ = mark;
      return;
    }
    compact_ += exponent;
    exponent_ = negative ? -value : value;
  }

  void Take(char c) {
    compact_.push_back(c);
    ++position_;
  }

  // Where the first significant digit stands: positive for numbers of 1 and more.
  long long DecimalMagnitude() const {
    return integerSignificant_ > 0 ? integerSignificant_ + exponent_ : exponent_ - fractionLeadingZeros_;
  }

  static constexpr long long kExponentLimit = 1'000'000'000;

  std::string_view text_;
  bool skipBlanks_;
  std::size_t position_ = 0;
  std::string compact_;
  bool negative_ = false;
  long long mantissaDigits_ = 0;
  long long integerSignificant_ = 0;
  long long fractionLeadingZeros_ = 0;
  long long exponent_ = 0;
};

}  // namespace

double Val(std::string_view text) { return LeadingNumber(text, true).Value(); }

std::optional<double> RealValue(std::string_view text) {
  const LeadingNumber number(text, true);
  if (!number.HasDigits()) return std::nullopt;
  return number.Value();
}

std::optional<double> NumericValue(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  const LeadingNumber number(text, false);
  if (!number.HasDigits() || !number.TookAll()) return std::nullopt;
  return number.Value();
}

std::optional<std::int32_t> LongValue(std::string_view text) {
  // Plain digits are by far the most frequent group-code text: read them without the general scan.
  if (!text.empty() && text.size() <= 9 &&
      text.find_first_not_of("0123456789") == std::string_view::npos) {
    std::int32_t value = 0;
    for (char c : text) value = value * 10 + (c - '0');
    return value;
  }
  const LeadingNumber number(text, false);
  if (!number.HasDigits() || !number.TookAll()) return std::nullopt;
  return WholeNumber<std::int32_t>(number.Value());
}

}  // namespace shapeload::Functions
