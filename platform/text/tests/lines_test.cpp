// Text split into lines at CR LF, LF or CR, and into fields at a separator.
#include <gtest/gtest.h>

#include "platform/text/text.h"

namespace platform::text {
namespace {

using lines = std::vector<std::wstring_view>;

TEST(SplitLines, EndsLinesAtCrLfLfOrCr) {
  EXPECT_EQ(split_lines(L"one\r\ntwo\nthree"), (lines{L"one", L"two", L"three"}));
  EXPECT_EQ(split_lines(L"a\r\n\r\n\nb\r\n"), (lines{L"a", L"", L"", L"b"}));
  // A CR alone ends a line as well; CR LF is one line end, LF CR two.
  EXPECT_EQ(split_lines(L"a\rb\r\r\nc"), (lines{L"a", L"b", L"", L"c"}));
  EXPECT_EQ(split_lines(L"one\rtwo\r"), (lines{L"one", L"two"}));
  EXPECT_EQ(split_lines(L"a\n\rb"), (lines{L"a", L"", L"b"}));
  EXPECT_EQ(split_lines(L"last\r"), (lines{L"last"}));
}

TEST(SplitLines, BytesSplitLikeText) {
  using byte_lines = std::vector<std::string_view>;
  EXPECT_EQ(split_lines(std::string_view("a\rb\r\nc\nd\r")), (byte_lines{"a", "b", "c", "d"}));
  EXPECT_EQ(split_lines(std::string_view("\xE4\r\r")), (byte_lines{"\xE4", ""}));
  EXPECT_EQ(split_lines(std::string_view()), byte_lines{});
}

TEST(SplitLines, ABreakAtTheEndOpensNoEmptyLine) {
  EXPECT_EQ(split_lines(L""), lines{});
  EXPECT_EQ(split_lines(L"\n"), (lines{L""}));
  EXPECT_EQ(split_lines(L"x\n"), (lines{L"x"}));
  EXPECT_EQ(split_lines(L"x\n\n"), (lines{L"x", L""}));
}

TEST(Split, EverySeparatorEndsAField) {
  struct test_case {
    const wchar_t* text;
    lines fields;
  };
  // clang-format off
  const test_case cases[] = {
      {L"1001;;12;12", {L"1001", L"", L"12", L"12"}},
      {L"a;", {L"a", L""}},
      {L";", {L"", L""}},
      {L"", {L""}},
      {L"no separator", {L"no separator"}},
      {L" a ; b ", {L" a ", L" b "}},          // blanks stay
      {L"\"x;y\";z", {L"\"x", L"y\"", L"z"}},  // quotes are no part of the rule
  };
  // clang-format on
  for (const test_case& c : cases) EXPECT_EQ(split(c.text, L';'), c.fields) << c.text;
  EXPECT_EQ(split(L"a|b;c", L'|'), (lines{L"a", L"b;c"}));
}

TEST(Split, BytesSplitLikeText) {
  using byte_fields = std::vector<std::string_view>;
  EXPECT_EQ(split(std::string_view("/usr/bin::/bin:"), ':'), (byte_fields{"/usr/bin", "", "/bin", ""}));
  EXPECT_EQ(split(std::string_view(""), ','), (byte_fields{""}));
  EXPECT_EQ(split(std::string_view("\xE4,\xC3\xB6"), ','), (byte_fields{"\xE4", "\xC3\xB6"}));
}

}  // namespace
}  // namespace platform::text
