// Converting variants: to integers with halves rounded to even, to truth values, reals, texts and
// dates, the codes of the conversions that fail, and no regard to the process locale.
#include <clocale>
#include <cmath>
#include <gtest/gtest.h>

#include "platform/com/variant.h"

namespace platform {
namespace {

// Returns S_OK for a conversion that succeeds, so the cases can expect success as well as failure
// codes; the converted value is discarded.
HRESULT failure_of(const _variant_t& value, VARTYPE target) {
  _variant_t out;
  return value.change_type(target, out);
}

// Halves round to the even neighbour: 0.5→0, 1.5→2, 2.5→2, -1.5→-2. Texts are parsed first and
// rounded after: "2.5"→2, "1e3"→1000, "&H1F" (hex)→31. Currency is also rounded: CY 25000 is
// 2.5→2, and CY 35000 is 3.5→4. True is -1.
TEST(VariantConversion, ToIntegerRoundsHalvesToEven) {
  struct test_case {
    _variant_t value;
    std::int32_t expected;
  };
  // clang-format off
  const test_case cases[] = {
      {_variant_t(0.5), 0},   {_variant_t(1.5), 2},   {_variant_t(2.5), 2},
      {_variant_t(-0.5), 0},  {_variant_t(-1.5), -2}, {_variant_t(2.6), 3},
      {_variant_t(0.4), 0},   {_variant_t(0.6), 1},   {_variant_t(2.5f), 2},
      {_variant_t(), 0},      {_variant_t(true), -1}, {_variant_t(false), 0},
      {_variant_t(L"2.5"), 2}, {_variant_t(L" 12 "), 12}, {_variant_t(L"-7"), -7},
      {_variant_t(L"1e3"), 1000}, {_variant_t(L"&H1F"), 31}, {_variant_t(L"True"), -1},
      {_variant_t(CY{25000}), 2}, {_variant_t(CY{35000}), 4},
      {_variant_t(static_cast<short>(-3)), -3},
  };
  // clang-format on
  for (const auto& c : cases) EXPECT_EQ(c.value.to_int(), c.expected) << vartype_name(c.value.vt());
  // The result keeps the requested VT_INT rather than being reported as VT_I4.
  const _variant_t rounded = _variant_t(2.5).converted(VT_INT);
  EXPECT_EQ(rounded.vt(), VT_INT);
}

TEST(VariantConversion, RangeAndTextFailuresCarryTheirCodes) {
  struct test_case {
    _variant_t value;
    VARTYPE target;
    HRESULT expected;
  };
  const test_case cases[] = {
      {_variant_t(2147483648.0), VT_I4, DISP_E_OVERFLOW},
      {_variant_t(2147483647.0), VT_I4, S_OK},
      {_variant_t(-2147483648.5), VT_INT, S_OK},  // rounds to the even -2147483648
      {_variant_t(32768), VT_I2, DISP_E_OVERFLOW},
      {_variant_t(-32768), VT_I2, S_OK},
      {_variant_t(256), VT_UI1, DISP_E_OVERFLOW},
      {_variant_t(-1), VT_UI1, DISP_E_OVERFLOW},
      {_variant_t(255.4), VT_UI1, S_OK},
      {_variant_t(1e39), VT_R4, DISP_E_OVERFLOW},
      {_variant_t(L"abc"), VT_INT, DISP_E_TYPEMISMATCH},
      {_variant_t(L"abc"), VT_R8, DISP_E_TYPEMISMATCH},
      {_variant_t(L""), VT_R8, DISP_E_TYPEMISMATCH},
      {_variant_t(L"2,5"), VT_R8, DISP_E_TYPEMISMATCH},
      {_variant_t(L"1.2.3"), VT_R8, DISP_E_TYPEMISMATCH},
      {_variant_t(L"yes"), VT_BOOL, DISP_E_TYPEMISMATCH},
      {_variant_t::null(), VT_INT, DISP_E_TYPEMISMATCH},
      {_variant_t::null(), VT_BSTR, DISP_E_TYPEMISMATCH},
      {_variant_t::null(), VT_NULL, S_OK},
      {_variant_t(std::vector<std::uint8_t>{1}), VT_BSTR, DISP_E_TYPEMISMATCH},
      {_variant_t(1e300), VT_DATE, DISP_E_OVERFLOW},
  };
  // The message names the source and target types of the failing case.
  for (const auto& c : cases)
    EXPECT_EQ(failure_of(c.value, c.target), c.expected)
        << vartype_name(c.value.vt()) << " to " << vartype_name(c.target);
  // The throwing form carries the same HRESULT that change_type returns.
  try {
    (void)_variant_t(L"abc").to_int();
    FAIL();
  } catch (const _com_error& e) {
    EXPECT_EQ(e.Error(), DISP_E_TYPEMISMATCH);
  }
}

// Any nonzero number is true, including 0.4, which is not rounded first, and CY 1 (0.0001). Texts
// are either True/False in any letter case or numbers that are then tested for zero.
TEST(VariantConversion, ToTruthValue) {
  struct test_case {
    _variant_t value;
    bool expected;
  };
  // clang-format off
  const test_case cases[] = {
      {_variant_t(), false},        {_variant_t(0), false},        {_variant_t(3), true},
      {_variant_t(0.4), true},      {_variant_t(0.0), false},      {_variant_t(L"True"), true},
      {_variant_t(L"false"), false}, {_variant_t(L"0"), false},    {_variant_t(L"-1"), true},
      {_variant_t(L"2.5"), true},   {_variant_t(true), true},      {_variant_t(CY{1}), true},
  };
  // clang-format on
  for (const auto& c : cases) EXPECT_EQ(c.value.to_bool(), c.expected) << vartype_name(c.value.vt());
  // A converted truth value is always stored as -1, not as the source's 5.
  EXPECT_EQ(_variant_t(5).converted(VT_BOOL).integer(), -1);
}

// Currency holds ten-thousandths: CY 12345 reads as 1.2345. Converting to currency rounds to four
// places: 1.23456 becomes 12345.6 ten-thousandths, stored as 12346.
TEST(VariantConversion, ToReal) {
  EXPECT_EQ(_variant_t().to_double(), 0.0);
  EXPECT_EQ(_variant_t(L"1.5").to_double(), 1.5);
  EXPECT_EQ(_variant_t(L"-.25").to_double(), -0.25);
  EXPECT_EQ(_variant_t(true).to_double(), -1.0);
  EXPECT_EQ(_variant_t(CY{12345}).to_double(), 1.2345);
  // The double 0.1 narrowed to float must equal the float literal 0.1f.
  EXPECT_EQ(_variant_t(0.1).to_float(), 0.1f);
  EXPECT_EQ(_variant_t(2.5).converted(VT_CY).currency().int64, 25000);
  EXPECT_EQ(_variant_t(1.23456).converted(VT_CY).currency().int64, 12346);
  EXPECT_EQ(_variant_t(7).converted(VT_CY).currency().int64, 70000);
}

// 0.1 + 0.2 is written as "0.3", with fewer than the seventeen digits needed to round-trip it. The
// 15-digit 123456789012345 stays plain, while 1e15 switches to "1E+15" with a signed two-digit
// exponent. -0.0 is written "0", true "-1", currency without trailing zeros, and a date without
// its time when the fraction is zero.
TEST(VariantConversion, ToTextWritesAPointAndAutomationsDigits) {
  struct test_case {
    _variant_t value;
    const wchar_t* expected;
  };
  const test_case cases[] = {
      {_variant_t(), L""},
      {_variant_t::of_i4(42), L"42"},
      {_variant_t(static_cast<short>(-7)), L"-7"},
      {_variant_t(2.5), L"2.5"},
      {_variant_t(0.1 + 0.2), L"0.3"},
      {_variant_t(123456789012345.0), L"123456789012345"},
      {_variant_t(1e15), L"1E+15"},
      {_variant_t(1e-5), L"1E-05"},
      {_variant_t(0.0001), L"0.0001"},
      {_variant_t(-0.0), L"0"},
      {_variant_t(0.1f), L"0.1"},
      {_variant_t(1234567.0f), L"1234567"},
      {_variant_t(true), L"-1"},
      {_variant_t(false), L"0"},
      {_variant_t(CY{125000}), L"12.5"},
      {_variant_t(CY{-30000}), L"-3"},
      {_variant_t(18446744073709551615ULL), L"18446744073709551615"},
      {_variant_t::of_date(45358.5868055556), L"2024-03-07 14:05:00"},
      {_variant_t::of_date(45358.0), L"2024-03-07"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.value.to_text(), c.expected) << vartype_name(c.value.vt());
}

// Date-only text lands on the whole day 45358, and 12:00 adds half a day. The day.month.year form
// is rejected.
TEST(VariantConversion, TextToDate) {
  EXPECT_EQ(_variant_t(L"2024-03-07").converted(VT_DATE).real(), 45358.0);
  EXPECT_NEAR(_variant_t(L"2024-03-07 12:00").converted(VT_DATE).real(), 45358.5, 1e-9);
  EXPECT_EQ(failure_of(_variant_t(L"07.03.2024"), VT_DATE), DISP_E_TYPEMISMATCH);
}

// A German locale uses ',' as its decimal point; the variant still writes and reads '.'. The
// locale name is copied first because a later setlocale call may overwrite the string it returned.
TEST(VariantConversion, IgnoresTheProcessLocale) {
  const char* previous = std::setlocale(LC_ALL, nullptr);
  const std::string saved = previous ? previous : "C";
  // When the locale is missing, setlocale fails and leaves the locale unchanged, so skipping needs
  // no restore.
  if (std::setlocale(LC_ALL, "de_DE.UTF-8") == nullptr) GTEST_SKIP() << "no German locale";
  EXPECT_EQ(_variant_t(2.5).to_text(), L"2.5");
  EXPECT_EQ(_variant_t(L"2.5").to_double(), 2.5);
  EXPECT_EQ(failure_of(_variant_t(L"2,5"), VT_R8), DISP_E_TYPEMISMATCH);
  std::setlocale(LC_ALL, saved.c_str());
}

// In-place conversion replaces both the type and the value: the text "17" becomes the VT_I2 17,
// and converting to VT_EMPTY empties the variant.
TEST(VariantConversion, ChangeTypeInPlaceAndToEmpty) {
  _variant_t v(L"17");
  v.ChangeType(VT_I2);
  EXPECT_EQ(v.vt(), VT_I2);
  EXPECT_EQ(v.integer(), 17);
  v.ChangeType(VT_EMPTY);
  EXPECT_TRUE(v.is_empty());
  _variant_t text(L"x");
  EXPECT_THROW(text.ChangeType(VT_R8), _com_error);
  EXPECT_EQ(text.vt(), VT_BSTR);  // a failed conversion leaves the value as it was
}

}  // namespace
}  // namespace platform
