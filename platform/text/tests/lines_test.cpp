#include <gtest/gtest.h>

#include "platform/text/text.h"

namespace platform::text {
namespace {

using lines = std::vector<std::wstring_view>;

TEST(SplitLines, EndsLinesAtLfOrCrLf) {
  EXPECT_EQ(split_lines(L"one\r\ntwo\nthree"), (lines{L"one", L"two", L"three"}));
  EXPECT_EQ(split_lines(L"a\r\n\r\n\nb\r\n"), (lines{L"a", L"", L"", L"b"}));
  // Only the one CR before the LF closes the line; a lone CR or a second one is text.
  EXPECT_EQ(split_lines(L"a\rb\r\r\nc"), (lines{L"a\rb\r", L"c"}));
  EXPECT_EQ(split_lines(L"last\r"), (lines{L"last"}));
}

TEST(SplitLines, ABreakAtTheEndOpensNoEmptyLine) {
  EXPECT_EQ(split_lines(L""), lines{});
  EXPECT_EQ(split_lines(L"\n"), (lines{L""}));
  EXPECT_EQ(split_lines(L"x\n"), (lines{L"x"}));
  EXPECT_EQ(split_lines(L"x\n\n"), (lines{L"x", L""}));
}

TEST(Split, EverySeparatorEndsAField) {
  struct Case {
    const wchar_t* text;
    lines fields;
  };
  const Case cases[] = {
      {L"1001;;12;12", {L"1001", L"", L"12", L"12"}},
      {L"a;", {L"a", L""}},
      {L";", {L"", L""}},
      {L"", {L""}},
      {L"no separator", {L"no separator"}},
      {L" a ; b ", {L" a ", L" b "}},          // blanks stay
      {L"\"x;y\";z", {L"\"x", L"y\"", L"z"}},  // quotes are no part of the rule
  };
  for (const Case& c : cases) EXPECT_EQ(split(c.text, L';'), c.fields) << c.text;
  EXPECT_EQ(split(L"a|b;c", L'|'), (lines{L"a", L"b;c"}));
}

}  // namespace
}  // namespace platform::text
