// Variants: the type each constructor chooses, reading values of their own kind, strict equality
// and its failures.
#include "platform/com/variant.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

// A plain int becomes VT_INT, so VT_I4 can only be made through of_i4; long long gives VT_I8, and
// a byte vector gives VT_ARRAY|VT_UI1.
TEST(Variant, ConstructorsChooseTheTypesOfTheVariantWrapper) {
  struct test_case {
    _variant_t value;
    VARTYPE type;
  };
  const test_case cases[] = {
      {_variant_t(), VT_EMPTY},
      {_variant_t::null(), VT_NULL},
      {_variant_t(true), VT_BOOL},
      {_variant_t(static_cast<unsigned char>(7)), VT_UI1},
      {_variant_t(static_cast<short>(7)), VT_I2},
      {_variant_t(7), VT_INT},
      {_variant_t::of_i4(7), VT_I4},
      {_variant_t(7LL), VT_I8},
      {_variant_t(2.5f), VT_R4},
      {_variant_t(2.5), VT_R8},
      {_variant_t(CY{25000}), VT_CY},
      {_variant_t::of_date(45000.5), VT_DATE},
      {_variant_t(L"text"), VT_BSTR},
      {_variant_t(std::vector<std::uint8_t>{1, 2}), VT_BYTES},
  };
  for (const auto& c : cases) EXPECT_EQ(c.value.vt(), c.type) << vartype_name(c.type);
  // True is stored as VARIANT_TRUE, -1, and false as 0.
  EXPECT_EQ(_variant_t(true).integer(), -1);
  EXPECT_EQ(_variant_t(false).integer(), 0);
}

// The readers never convert. A short reads through integer() and a float through real(), but the
// text "12" is no integer, an int has no text, and an empty variant has no real; each throws.
TEST(Variant, StoredValuesAreReadOnlyInTheirOwnKind) {
  EXPECT_EQ(_variant_t(static_cast<short>(-3)).integer(), -3);
  EXPECT_EQ(_variant_t(2.5f).real(), 2.5);
  EXPECT_EQ(_variant_t(L"abc").text(), L"abc");
  EXPECT_EQ(_variant_t(CY{15}).currency().int64, 15);
  try {
    (void)_variant_t(L"12").integer();
    FAIL() << "a text is no stored integer";
  } catch (const _com_error& e) {
    EXPECT_EQ(e.Error(), DISP_E_TYPEMISMATCH);
  }
  EXPECT_THROW((void)_variant_t(3).text(), _com_error);
  EXPECT_THROW((void)_variant_t().real(), _com_error);
}

// Equality needs the same tag: VT_I2 20, VT_I4 20 and VT_INT 20 all differ from each other, empty
// differs from null and from the empty text, and texts compare case-sensitively.
TEST(Variant, StrictEqualityNeedsTheSameTypeAndValue) {
  struct test_case {
    _variant_t a;
    _variant_t b;
    bool equal;
  };
  const test_case cases[] = {
      {_variant_t(), _variant_t(), true},
      {_variant_t::null(), _variant_t::null(), true},
      {_variant_t(), _variant_t::null(), false},
      {_variant_t(static_cast<short>(20)), _variant_t(20), false},
      {_variant_t::of_i4(20), _variant_t(20), false},
      {_variant_t(20), _variant_t(20), true},
      {_variant_t(3.0), _variant_t::of_i4(3), false},
      {_variant_t(3.0), _variant_t(3.0), true},
      {_variant_t(0.1f), _variant_t(0.1f), true},
      {_variant_t(), _variant_t(L""), false},
      {_variant_t(L"abc"), _variant_t(L"abc"), true},
      {_variant_t(L"abc"), _variant_t(L"ABC"), false},
      {_variant_t(true), _variant_t(true), true},
      {_variant_t(true), _variant_t(false), false},
      {_variant_t(CY{10000}), _variant_t(CY{10000}), true},
  };
  // != is checked as the exact negation of == for every case.
  for (const auto& c : cases) {
    EXPECT_EQ(c.a == c.b, c.equal) << vartype_name(c.a.vt()) << " vs " << vartype_name(c.b.vt());
    EXPECT_EQ(c.a != c.b, !c.equal);
  }
}

// Two byte arrays have no comparison rule and throw E_INVALIDARG; a byte array against another
// type is just unequal.
TEST(Variant, ComparingByteArraysIsAnInvalidArgument) {
  const _variant_t bytes(std::vector<std::uint8_t>{1});
  try {
    (void)(bytes == bytes);
    FAIL() << "arrays have no comparison";
  } catch (const _com_error& e) {
    EXPECT_EQ(e.Error(), E_INVALIDARG);
  }
  EXPECT_FALSE(bytes == _variant_t(L"x"));  // different types never reach the value
}

// An unsigned type reinterprets the 32 bits, so -1 reads back as 4294967295. A 16-bit type is not
// accepted and throws.
TEST(Variant, OfI4AcceptsOnlyThirtyTwoBitTypes) {
  EXPECT_EQ(_variant_t::of_i4(-1, VT_UI4).integer(), 4294967295LL);
  EXPECT_THROW(_variant_t::of_i4(1, VT_I2), _com_error);
}

}  // namespace
}  // namespace platform
