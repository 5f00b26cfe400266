// Trimming spaces, and only spaces, from both ends of narrow and wide text.
#include <gtest/gtest.h>

#include "platform/text/text.h"

namespace platform::text {
namespace {

struct trim_case {
  const char* text;
  const char* trimmed;
};

// Only spaces go; a tab or line break at either end is kept, as Basic's Trim keeps it.
// clang-format off
constexpr trim_case trim_cases[] = {
    {"  value  ", "value"},    {"value", "value"},      {"", ""},
    {"   ", ""},               {"a b", "a b"},          {" \tvalue\t ", "\tvalue\t"},
    {"\r\nvalue ", "\r\nvalue"}, {" x", "x"},            {"x ", "x"},
};
// clang-format on

TEST(TrimSpaces, DropsSpacesOnlyInNarrowText) {
  for (const auto& c : trim_cases) EXPECT_EQ(trim_spaces(std::string_view(c.text)), c.trimmed) << '"' << c.text << '"';
}

TEST(TrimSpaces, DropsSpacesOnlyInWideText) {
  for (const auto& c : trim_cases) {
    const std::wstring text(c.text, c.text + std::char_traits<char>::length(c.text));
    const std::wstring trimmed(c.trimmed, c.trimmed + std::char_traits<char>::length(c.trimmed));
    EXPECT_EQ(trim_spaces(text), trimmed) << '"' << c.text << '"';
  }
  EXPECT_EQ(trim_spaces(L"\u00A0é "), L"\u00A0é");  // a no-break space is not a blank
}

// Spaces and tabs go, in any mix; a line break or a no-break space stays.
TEST(TrimBlanks, DropsSpacesAndTabsInNarrowAndWideText) {
  constexpr trim_case blank_cases[] = {
      {" \t value\t ", "value"}, {"\t", ""},       {" \t \t", ""},    {"", ""},
      {"a\tb", "a\tb"},          {"\r\n", "\r\n"}, {"\t1.5 ", "1.5"},
  };
  for (const auto& c : blank_cases) {
    EXPECT_EQ(trim_blanks(std::string_view(c.text)), c.trimmed) << '"' << c.text << '"';
    const std::wstring text(c.text, c.text + std::char_traits<char>::length(c.text));
    const std::wstring trimmed(c.trimmed, c.trimmed + std::char_traits<char>::length(c.trimmed));
    EXPECT_EQ(trim_blanks(text), trimmed) << '"' << c.text << '"';
  }
  EXPECT_EQ(trim_blanks(L"\u00A0\t"), L"\u00A0");
}

}  // namespace
}  // namespace platform::text
