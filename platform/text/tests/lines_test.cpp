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

}  // namespace
}  // namespace platform::text
