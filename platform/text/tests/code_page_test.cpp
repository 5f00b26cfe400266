#include <gtest/gtest.h>

#include "platform/text/text.h"

namespace platform::text {
namespace {

// Restores the code page setting a test changes.
class CodePageTest : public ::testing::Test {
 protected:
  void TearDown() override { set_ansi_code_page(saved_); }
  std::string saved_ = ansi_code_page();
};

TEST_F(CodePageTest, DefaultIsWindows1252) { EXPECT_EQ(ansi_code_page(), "WINDOWS-1252"); }

TEST_F(CodePageTest, Windows1252RoundTrip) {
  const std::string bytes = "M\xFC" "ller \x80 \x96 \xDF";  // Müller € – ß
  const std::wstring wide = ansi_to_wide(bytes);
  EXPECT_EQ(wide, L"M\u00FCller \u20AC \u2013 \u00DF");
  EXPECT_EQ(wide_to_ansi(wide), bytes);
}

TEST_F(CodePageTest, UndefinedBytesMapToControlCharacters) {
  EXPECT_EQ(ansi_to_wide("\x81\x8D"), std::wstring(L"\u0081\u008D"));
  EXPECT_EQ(wide_to_ansi(L"\u0081"), "\x81");
}

TEST_F(CodePageTest, UnmappableCharactersBecomeQuestionMarks) {
  EXPECT_EQ(wide_to_ansi(L"a\u0416b\U0001F600c"), "a?b?c");
}

TEST_F(CodePageTest, EmbeddedNulIsKept) {
  const std::string bytes("a\0b", 3);
  EXPECT_EQ(ansi_to_wide(bytes), std::wstring(L"a\0b", 3));
}

TEST_F(CodePageTest, OtherCodePagesGoThroughIconv) {
  set_ansi_code_page("WINDOWS-1251");
  EXPECT_EQ(ansi_to_wide("\xC6"), L"\u0416");
  EXPECT_EQ(wide_to_ansi(L"\u0416\u00FC"), "\xC6?");
}

TEST_F(CodePageTest, NamedCodePageIgnoresTheAnsiSetting) {
  set_ansi_code_page("WINDOWS-1251");
  EXPECT_EQ(code_page_to_wide("\xC6\x80", "WINDOWS-1252"), L"\u00C6\u20AC");
  EXPECT_EQ(code_page_to_wide("\xC6", "ISO-8859-5"), L"\u0426");
  EXPECT_THROW(code_page_to_wide("a", "NO-SUCH-CODE-PAGE"), std::runtime_error);
}

}  // namespace
}  // namespace platform::text
