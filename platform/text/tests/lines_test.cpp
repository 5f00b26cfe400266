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

}  // namespace
}  // namespace platform::text
