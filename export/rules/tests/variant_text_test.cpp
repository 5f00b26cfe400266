// Values as text: the number format of the files and logs, and values as a row shows them.
#include <gtest/gtest.h>

#include <cctype>

#include <limits>
#include <sstream>

#include "export/rules/export_writer.h"
#include "export/rules/variant_text.h"
#include "foundation/tests/code_page_fixture.h"

namespace qmesprit {
namespace {

using platform::_variant_t;

// Writes through a fresh ostringstream, so the default flags and precision 6 apply; the
// expectations in EveryKindOfValue rely on those defaults.
std::string text_of(const _variant_t& value) {
  std::ostringstream out;
  write_variant_text(out, value);
  return out.str();
}

using VariantText = ucl::testing::windows1252_test;

// Every expectation is under the default stream settings and the Windows-1252 fixture. For
// example, 1234567.0 at six significant digits gives 1.23457e+06, and the widened exponent makes
// that 1.23457e+006; 1e100 already has three exponent digits and stays as it is.
TEST_F(VariantText, EveryKindOfValue) {
  struct test_case {
    _variant_t value;
    const char* expected;
  };
  const test_case cases[] = {
      {_variant_t::null(), ""},
      {_variant_t(), ""},
      {_variant_t(true), "-1"},
      {_variant_t(false), "0"},
      {_variant_t(12.5), "12.5"},
      {_variant_t(1.0 / 3.0), "0.333333"},
      {_variant_t(0.1), "0.1"},
      {_variant_t(90.0), "90"},
      {_variant_t(-0.0), "-0"},
      {_variant_t(1234567.0), "1.23457e+006"},
      {_variant_t(0.00001), "1e-005"},
      {_variant_t(1e100), "1e+100"},
      {_variant_t(1e-300), "1e-300"},
      {_variant_t(0.1f), "0.1"},
      {_variant_t(short(7)), "7"},
      {_variant_t::of_i4(-5, platform::VT_INT), "-5"},
      {_variant_t(platform::CY{125000}), "12.5"},
      {_variant_t(L"Bohrer \u00D8 8"), "Bohrer \xD8 8"},
      {_variant_t(L"\u20AC"), "\x80"},
      {_variant_t(std::numeric_limits<double>::infinity()), "inf"},
  };
  // All the cases share one loop, so the value's type name in the failure message tells which case
  // failed.
  for (const test_case& c : cases) EXPECT_EQ(text_of(c.value), c.expected) << platform::vartype_name(c.value.vt());
  // A byte array has no text form, so the conversion's _com_error passes out of
  // write_variant_text.
  EXPECT_THROW(text_of(_variant_t(std::vector<std::uint8_t>{1, 2})), platform::_com_error);
}

// The stream's precision and floatfield reach double_text, so 1/3 under fixed notation with
// precision 3 gives 0.333 instead of the default 0.333333.
TEST_F(VariantText, TheStreamsOwnFormattingDecides) {
  std::ostringstream out;
  out.precision(3);
  out.setf(std::ios::fixed, std::ios::floatfield);
  write_variant_text(out, _variant_t(1.0 / 3.0));
  EXPECT_EQ(out.str(), "0.333");
  EXPECT_EQ(double_text(3.00434, std::ios::fixed, 4), "3.0043");
  EXPECT_EQ(double_text(1234567.0, std::ios::scientific, 2), "1.23e+006");
  EXPECT_EQ(double_text(1e123, std::ios::scientific | std::ios::uppercase, 1), "1.0E+123");

  // On a wide stream a number gets the narrow formatting widened character by character, while a
  // string is written as wide text with no code page in between.
  std::wostringstream wide;
  write_variant_text(wide, _variant_t(1234567.0));
  wide << L'|';
  write_variant_text(wide, _variant_t(L"\u00D8"));
  EXPECT_EQ(wide.str(), L"1.23457e+006|\u00D8");
}

// The quick path of double_text (no stream) must write what the stream path writes: upper case
// takes the stream path, so the two agree when that is the only difference.
TEST_F(VariantText, QuickAndStreamFormattingAgree) {
  // The values include halfway cases at precision 0 (0.5, 2.5), the smallest subnormal, negative
  // zero, a value that rounds up to a new power of ten (999999.5) and exponents of three digits.
  const double values[] = {0.1,   1.0 / 3.0, 1234567.0,  1e-5,     90.0,    -0.0, 123456.0, 999999.5,
                           1e300, 5e-324,    0.00012345, -22.6851, 3.00434, 1e16, 0.5,      2.5};
  // An empty floatfield is general notation, the stream default.
  const std::ios_base::fmtflags notations[] = {std::ios_base::fmtflags{}, std::ios::fixed, std::ios::scientific};
  for (const double value : values)
    for (const auto notation : notations)
      for (const std::streamsize precision : {0, 1, 4, 6, 17}) {
        // plain_notation refuses upper case, so this call always takes the stream path;
        // lower-casing its result leaves only the two paths' digits to compare.
        std::string streamed = double_text(value, notation | std::ios::uppercase, precision);
        for (char& c : streamed) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        EXPECT_EQ(double_text(value, notation, precision), streamed)
            << value << " notation " << notation << " precision " << precision;
      }
}

// Per these expectations, a semicolon, a CR and an LF each become one space, so "\r\n" gives two
// spaces, and NULL gives empty text.
TEST_F(VariantText, AValueNeverSplitsARowOrALine) {
  EXPECT_EQ(export_value_text(_variant_t(L"a;b")), "a b");
  EXPECT_EQ(export_value_text(_variant_t(L"line 1\r\nline 2\nend;")), "line 1  line 2 end ");
  EXPECT_EQ(export_value_text(_variant_t::null()), "");
}

}  // namespace
}  // namespace qmesprit
