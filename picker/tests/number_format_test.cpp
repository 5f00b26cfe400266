// Numbers as the user writes them: shown in the result list, typed into the filters.
#include <gtest/gtest.h>

#include "picker/db/field_text.h"
#include "picker/db/number_format.h"

namespace qmdb {
namespace {

using platform::_variant_t;

// Going by the expected texts, the fields are decimal separator, group separator and digit-group
// sizes counted from the right; "\3\2" groups three digits, then twos.
const number_format plain{L'.', L',', ""};
const number_format german{L',', L'.', "\3"};
const number_format indian{L'.', L',', "\3\2"};

// Six significant digits are kept: 123456.78 rounds to 1,23,457, and 1234567 turns into ungrouped
// exponent form that still uses the decimal comma.
TEST(NumberFormatTest, ValuesInTheUsersFormat) {
  struct test_case {
    double value;
    const number_format* format;
    const wchar_t* text;
  };
  // clang-format off
  const test_case cases[] = {
      {10.5, &plain, L"10.5"},        {10.5, &german, L"10,5"},        {1234.5, &german, L"1.234,5"},
      {-1234.5, &german, L"-1.234,5"}, {1234567, &german, L"1,23457e+06"}, {123456, &german, L"123.456"},
      {12345678.0 / 100, &indian, L"1,23,457"}, {0.05, &german, L"0,05"},   {7, &plain, L"7"},
  };
  // clang-format on
  for (const test_case& c : cases) EXPECT_EQ(format_number(c.value, *c.format), c.text) << c.value;
}

// German input accepts either separator, while plain refuses a comma. Spaces are trimmed;
// infinity, trailing text and empty input give no value rather than a partial number.
TEST(NumberFormatTest, TypedNumbersWithEitherDecimalSeparator) {
  EXPECT_EQ(parse_number(L"10,5", german), 10.5);
  EXPECT_EQ(parse_number(L"10.5", german), 10.5);
  EXPECT_EQ(parse_number(L" 8.5 ", plain), 8.5);
  EXPECT_EQ(parse_number(L"10,5", plain), std::nullopt);
  EXPECT_EQ(parse_number(L"abc", plain), std::nullopt);
  EXPECT_EQ(parse_number(L"inf", plain), std::nullopt);
  EXPECT_EQ(parse_number(L"1;DROP", plain), std::nullopt);
  EXPECT_EQ(parse_number(L"", plain), std::nullopt);
}

// Null and empty both show as empty text; integers get no group separators (1001, not 1.001),
// while doubles and floats do.
TEST(FieldTextTest, ColumnsAsTheListShowsThem) {
  EXPECT_EQ(FieldToText(_variant_t::null(), german), L"");
  EXPECT_EQ(FieldToText(_variant_t(), german), L"");
  EXPECT_EQ(FieldToText(_variant_t(1234.5), german), L"1.234,5");
  EXPECT_EQ(FieldToText(_variant_t(8.5f), german), L"8,5");
  EXPECT_EQ(FieldToText(_variant_t::of_i4(1001), german), L"1001");
  EXPECT_EQ(FieldToText(_variant_t(L"HSK63 SF 12x26"), german), L"HSK63 SF 12x26");
}

// A null value writes nothing, so the text starts with the separator; wide text comes out as
// UTF-8.
TEST(FieldTextTest, LogTextOfValues) {
  std::ostringstream out;
  write_variant(out, _variant_t::null());
  out << "|";
  write_variant(out, _variant_t(2.5));
  out << "|";
  write_variant(out, _variant_t(L"Grüße"));
  EXPECT_EQ(out.str(),
            "|2.5|Gr\xC3\xBC\xC3\x9F"
            "e");
}

}  // namespace
}  // namespace qmdb
