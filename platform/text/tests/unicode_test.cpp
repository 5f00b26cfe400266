#include <gtest/gtest.h>

#include "platform/text/text.h"

namespace platform::text {
namespace {

TEST(Unicode, Utf8RoundTrip) {
  const std::wstring text = L"Fr\u00E4ser \u20AC \U0001F527";
  const std::string utf8 = wide_to_utf8(text);
  EXPECT_EQ(utf8, "Fr\xC3\xA4ser \xE2\x82\xAC \xF0\x9F\x94\xA7");
  EXPECT_EQ(utf8_to_wide(utf8), text);
}

TEST(Unicode, MalformedUtf8BecomesReplacementCharacters) {
  struct Case { std::string input; std::wstring expected; };
  const Case cases[] = {
      {"a\xFFz", L"a\uFFFDz"},             // byte that never starts a sequence
      {"a\xC3", L"a\uFFFD"},               // truncated at the end
      {"a\xC3z", L"a\uFFFDz"},             // lead byte without continuation
      {"\xC0\x80", L"\uFFFD"},             // overlong encoding of NUL
      {"\xED\xA0\x80", L"\uFFFD"},         // encoded surrogate
  };
  for (const auto& c : cases) EXPECT_EQ(utf8_to_wide(c.input), c.expected) << c.input;
}

TEST(Unicode, Utf16LittleEndianWithSurrogatePairs) {
  const std::wstring text = L"A\u00E9\U0001F527";
  const auto bytes = wide_to_utf16le(text);
  const std::vector<std::uint8_t> expected{0x41, 0x00, 0xE9, 0x00, 0x3D, 0xD8, 0x27, 0xDD};
  EXPECT_EQ(bytes, expected);
  EXPECT_EQ(utf16le_to_wide(bytes.data(), bytes.size()), text);
}

TEST(Unicode, Utf16OddByteAndLoneSurrogate) {
  const std::vector<std::uint8_t> bytes{0x41, 0x00, 0x00, 0xD8, 0x42};
  EXPECT_EQ(utf16le_to_wide(bytes.data(), bytes.size()), L"A\uFFFD");
}

}  // namespace
}  // namespace platform::text
