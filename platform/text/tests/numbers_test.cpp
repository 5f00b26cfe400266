// Numbers as text and back: printf's formats with a dot whatever the locale, halves rounded to
// even, whole texts and leading numbers parsed.
#include <clocale>
#include <gtest/gtest.h>

#include "platform/text/text.h"

namespace platform::text {
namespace {

TEST(Numbers, FormatsLikePrintfWithADot) {
  struct test_case {
    double value;
    std::chars_format style;
    int precision;
    const char* expected;
  };
  const test_case cases[] = {
      {1234567.0, std::chars_format::general, 6, "1.23457e+06"},
      {3.0043, std::chars_format::general, 6, "3.0043"},
      {0.0001, std::chars_format::general, 6, "0.0001"},
      {0.00001, std::chars_format::general, 6, "1e-05"},
      {-0.0, std::chars_format::fixed, 4, "-0.0000"},
      {2.5, std::chars_format::fixed, 0, "2"},
      {12.5, std::chars_format::fixed, 6, "12.500000"},
      {1.5, std::chars_format::scientific, 2, "1.50e+00"},
  };
  for (const auto& c : cases) EXPECT_EQ(format_double(c.value, c.style, c.precision), c.expected);
}

TEST(Numbers, IgnoresTheProcessLocale) {
  const char* previous = std::setlocale(LC_NUMERIC, nullptr);
  const std::string saved = previous ? previous : "C";
  if (std::setlocale(LC_NUMERIC, "de_DE.UTF-8") == nullptr) GTEST_SKIP() << "no German locale";
  EXPECT_EQ(format_double(1.5, std::chars_format::general, 6), "1.5");
  EXPECT_EQ(parse_double("1.5"), 1.5);
  std::setlocale(LC_NUMERIC, saved.c_str());
}

TEST(Numbers, RoundsHalvesToTheEvenNeighbour) {
  const std::pair<double, double> cases[] = {{2.5, 2},    {3.5, 4},    {-2.5, -2},   {-3.5, -4},        {0.5, 0},
                                             {2.4999, 2}, {2.5001, 3}, {-0.4, -0.0}, {1e15 + 0.5, 1e15}};
  for (const auto& [value, rounded] : cases) EXPECT_EQ(round_half_even(value), rounded) << value;
}

TEST(Numbers, ParsesWholeTextOnly) {
  EXPECT_EQ(parse_double(" 2.75 "), 2.75);
  EXPECT_EQ(parse_double("+1e3"), 1000.0);
  EXPECT_EQ(parse_double("-0.5"), -0.5);
  EXPECT_FALSE(parse_double("2,75"));
  EXPECT_FALSE(parse_double("12abc"));
  EXPECT_FALSE(parse_double(""));
  EXPECT_EQ(parse_integer("42"), 42);
  EXPECT_EQ(parse_integer("-7"), -7);
  EXPECT_FALSE(parse_integer("4.2"));
  EXPECT_FALSE(parse_integer("99999999999999999999"));
}

TEST(Numbers, LeadingNumberReadsAsFarAsTheNumberGoes) {
  // clang-format off
  const std::pair<const char*, double> cases[] = {
      {"12.5", 12.5},   {"12.5mm", 12.5}, {" 1 2 ", 12},    {"-0.25", -0.25}, {"+3", 3},     {".5", 0.5},
      {"1.5e2", 150},   {"2d1", 20},      {"3e", 3},        {"4e-", 4},       {"1.2.3", 1.2}, {"2,75", 2},
      {"1-2", 1},       {"abc", 0},       {"", 0},          {"-", 0},         {"e5", 0},      {"--5", 0},
  };
  // clang-format on
  for (const auto& [text, number] : cases) EXPECT_EQ(leading_number(text), number) << text;
}

TEST(Numbers, WideTextReadsAsItsNarrowForm) {
  EXPECT_EQ(parse_double(L" 2.75 "), 2.75);
  EXPECT_FALSE(parse_double(L"2\u20AC"));
  EXPECT_EQ(parse_integer(L"-7"), -7);
  EXPECT_FALSE(parse_integer(L"\u0664\u0662"));  // digits of another script are not digits here
  EXPECT_EQ(leading_number(L" 1 2.5mm"), 12.5);
  EXPECT_EQ(leading_number(L"3\u00A04"), 3);  // a no-break space ends the number
  EXPECT_EQ(leading_number(L"\u00BD"), 0);
}

}  // namespace
}  // namespace platform::text
