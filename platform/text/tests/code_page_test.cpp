// The ANSI code page: Windows-1252 by default, round trips, undefined bytes, characters that
// become question marks, embedded NULs, and other code pages through iconv.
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
  const std::string bytes =
      "M\xFC"
      "ller \x80 \x96 \xDF";  // Müller € – ß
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

TEST_F(CodePageTest, TheCharactersThatBecameQuestionMarksAreNamed) {
  struct test_case {
    const char* code_page;
    std::wstring text;
    std::string ansi;
    std::wstring lost;
  };
  const test_case cases[] = {
      {"WINDOWS-1252", L"Gr\u00F6\u00DFe \u00D8 12 \u20AC",
       "Gr\xF6\xDF"
       "e \xD8 12 \x80",
       L""},
      {"WINDOWS-1252", L"\u0141\u00F3d\u017A ?",
       "?\xF3"
       "d? ?",
       L"\u0141\u017A"},                                                            // a typed "?" is no loss
      {"WINDOWS-1252", L"\u03A9 \u03A9 \U0001F527", "? ? ?", L"\u03A9\U0001F527"},  // each lost character once
      {"WINDOWS-1252", L"Fr\xDCC3ser", "Fr?ser", L"\xDCC3"},                        // a byte of a name not in UTF-8
      {"WINDOWS-1251", L"\u0416 \u00FC", "\xC6 ?", L"\u00FC"},
  };
  for (const test_case& c : cases) {
    set_ansi_code_page(c.code_page);
    std::wstring lost = L"left over";
    EXPECT_EQ(wide_to_ansi(c.text, lost), c.ansi) << c.code_page;
    EXPECT_EQ(lost, c.lost) << c.code_page;
  }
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
