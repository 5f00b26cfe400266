// UTF-8 and UTF-16 to wide text and back, malformed input, and the system's bytes, which come back
// whatever they are.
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
  struct test_case {
    std::string input;
    std::wstring expected;
  };
  // clang-format off
  const test_case cases[] = {
      {"a\xFFz", L"a\uFFFDz"},             // byte that never starts a sequence
      {"a\xC3", L"a\uFFFD"},               // truncated at the end
      {"a\xC3z", L"a\uFFFDz"},             // lead byte without continuation
      {"\xC0\x80", L"\uFFFD"},             // overlong encoding of NUL
      {"\xED\xA0\x80", L"\uFFFD"},         // encoded surrogate
  };
  // clang-format on
  for (const auto& c : cases) EXPECT_EQ(utf8_to_wide(c.input), c.expected) << c.input;
}

TEST(Unicode, SystemBytesComeBackWhateverTheyAre) {
  struct test_case {
    std::string bytes;
    std::wstring text;  // each byte outside valid UTF-8 as U+DC00 + byte
    std::string shown;  // wide_to_utf8 of the text
  };
  const test_case cases[] = {
      {"Gr\xC3\xB6\xC3\x9F"
       "e \xC3\x98 12",
       L"Gr\u00F6\u00DFe \u00D8 12",
       "Gr\xC3\xB6\xC3\x9F"
       "e \xC3\x98 12"},
      {"Fr\xE4ser", L"Fr\xDCE4ser", "Fr\xEF\xBF\xBDser"},                               // Latin-1, not UTF-8
      {"a\xC3z", L"a\xDCC3z", "a\xEF\xBF\xBDz"},                                        // lead byte alone
      {"\xC0\x80", L"\xDCC0\xDC80", "\xEF\xBF\xBD\xEF\xBF\xBD"},                        // overlong NUL
      {"\xED\xA0\x80", L"\xDCED\xDCA0\xDC80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},  // encoded surrogate
      {"\xFF\xC3\xA4", L"\xDCFF\u00E4", "\xEF\xBF\xBD\xC3\xA4"},  // valid UTF-8 after a stray byte
      {"\xF0\x9F\x94\xA7", L"\U0001F527", "\xF0\x9F\x94\xA7"},
  };
  for (const test_case& c : cases) {
    EXPECT_EQ(system_to_wide(c.bytes), c.text) << c.bytes;
    EXPECT_EQ(wide_to_system(c.text), c.bytes) << c.bytes;
    EXPECT_EQ(wide_to_utf8(c.text), c.shown) << c.bytes;
  }
}

TEST(Unicode, SystemBytesOfTextThatNoNameGave) {
  // Surrogates other than the escaped bytes, and values past Unicode, have no bytes of their own.
  EXPECT_EQ(wide_to_system(std::wstring{L'a', static_cast<wchar_t>(0xD800), static_cast<wchar_t>(0xDC7F),
                                        static_cast<wchar_t>(0x110000)}),
            "a\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD");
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
  EXPECT_EQ(utf16le_to_wide(bytes.data(), bytes.size()), (std::wstring{L'A', static_cast<wchar_t>(0xD800)}));
  // A folder name's stray byte, kept as its lone surrogate, comes back from the registry.
  const std::wstring stray = system_to_wide("/srv/Fr\xE4ser");
  const auto stored = wide_to_utf16le(stray);
  EXPECT_EQ(utf16le_to_wide(stored.data(), stored.size()), stray);
}

}  // namespace
}  // namespace platform::text
