// The criteria of a record set's Find: comparisons of numbers, texts and patterns, and criteria
// that cannot be read.
#include "platform/db/find_criteria.h"

#include <gtest/gtest.h>

namespace platform::db {
namespace {

// Each case parses the criteria with the ADO dialect and checks one value against it. Texts
// compare without regard to case, so 'dmu 50' matches "DMU 50". LIKE takes * and % for any run of
// characters and _ for exactly one. A null value, or a text compared with a number, never matches.
TEST(FindCriteria, ComparesNumbersTextsAndPatterns) {
  struct test_case {
    const wchar_t* criteria;
    _variant_t value;
    bool matches;
  };
  const test_case cases[] = {
      {L"Nr = 17", _variant_t::of_i4(17), true},
      {L"Nr = 17", _variant_t::of_i4(18), false},
      {L"Nr = 17", _variant_t::null(), false},
      {L"DMC >= 8.5", _variant_t(8.5), true},
      {L"DMC < 8.5", _variant_t(8.5), false},
      {L"Nr <> 3", _variant_t(static_cast<short>(4)), true},
      {L"Name = 'dmu 50'", _variant_t(L"DMU 50"), true},
      {L"[Name] = 'O''Brien'", _variant_t(L"O'Brien"), true},
      {L"Name LIKE 'Dr*'", _variant_t(L"drill D8"), true},
      {L"Name LIKE 'D_ill%'", _variant_t(L"Drill"), true},
      {L"Name LIKE 'Dr*'", _variant_t(L"End mill"), false},
      {L"Nr = 5", _variant_t(L"abc"), false},
      {L"MDate >= #2024-03-01#", _variant_t::of_date(45358.5), true},
  };
  // A wide string isn't streamed as text here, so a failing case is told apart by the length of
  // its criteria.
  for (const auto& c : cases)
    EXPECT_EQ(parse_find_criteria(face::ado, c.criteria).matches(c.value), c.matches)
        << std::wstring(c.criteria).size();
}

TEST(FindCriteria, RejectsWhatItCannotRead) {
  // Each text lacks an operand or a value, gives a number in words, gives LIKE a number, or writes
  // a date in a form other than #yyyy-mm-dd#. Every one must throw a _com_error with the same
  // fixed code.
  for (const wchar_t* bad : {L"Nr", L"= 5", L"Nr = ", L"Nr = five", L"Nr LIKE 5", L"d = #31.12.2024#"}) {
    try {
      parse_find_criteria(face::ado, bad);
      // Reached only when parsing did not throw.
      FAIL() << "accepted";
    } catch (const _com_error& e) {
      EXPECT_EQ(static_cast<std::uint32_t>(e.Error()), 0x800A0BB9u);
    }
  }
}

}  // namespace
}  // namespace platform::db
