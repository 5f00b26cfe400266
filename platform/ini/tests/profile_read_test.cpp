// Reading profile entries the way the Windows profile functions do.
#include <gtest/gtest.h>

#include "platform/ini/profile.h"
#include "platform/ini/tests/ini_test_file.h"

namespace platform::ini {
namespace {

// Each test gets a fresh temporary folder through ini_test_file, and the constructor fills
// QMEsprit.cfg in it before the test body runs.
class ProfileRead : public ::testing::Test, protected testing::ini_test_file {
 protected:
  ProfileRead() {
    // The file mixes duplicate names, odd spacing, quotes, a line without "=", Windows-1252 bytes,
    // LF-only lines under "[ MSG ]" and a second [default] section. The literal is split after
    // \xDF because a hex escape swallows every following hex digit, and "e" is one.
    write_bytes(
        "; QMEsprit configuration\r\n"
        "[Default]\r\n"
        "ResetShifts=3\r\n"
        "  TurretID  =   2   \r\n"
        "Empty=\r\n"
        "Quoted=\"  C:\\Program Files\\QM  \"\r\n"
        "Single='x'\r\n"
        "Unbalanced=\"open\r\n"
        "Inner=\"a\" and \"b\"\r\n"
        "NoEquals\r\n"
        "Comment=value ; not a comment\r\n"
        "Umlaut=Gr\xFC\xDF"
        "e\r\n"
        "Negative=-5\r\n"
        "Digits=12mm\r\n"
        "ResetShifts=9\r\n"
        "\r\n"
        "[ MSG ]\n"
        "notSet= not set!\n"
        "[default]\r\n"
        "Late=1\r\n");
  }
  // The 255-character default buffer returns values of up to 254 characters whole.
  std::wstring get(std::wstring_view section, std::wstring_view key, std::wstring_view fallback = L"<default>",
                   std::size_t size = 255) {
    return get_private_profile_string(section, key, fallback, size, file());
  }
};

TEST_F(ProfileRead, ValuesAsTheProfileFunctionsGiveThem) {
  struct test_case {
    const wchar_t* section;
    const wchar_t* key;
    const wchar_t* expected;
  };
  const test_case cases[] = {
      {L"Default", L"ResetShifts", L"3"},                     // the first of two entries counts
      {L"DEFAULT", L"resetshifts", L"3"},                     // names without regard to case
      {L" Default ", L" TurretID ", L"2"},                    // blanks around names and values
      {L"Default", L"Empty", L""},                            // an empty value, not the default
      {L"Default", L"Quoted", L"  C:\\Program Files\\QM  "},  // one pair of quotes, blanks inside kept
      {L"Default", L"Single", L"x"},
      {L"Default", L"Unbalanced", L"\"open"},
      {L"Default", L"Inner", L"a\" and \"b"},
      {L"Default", L"NoEquals", L""},
      {L"Default", L"Comment", L"value ; not a comment"},
      {L"Default", L"Umlaut", L"Gr\u00FC\u00DFe"},  // Windows-1252 text
      {L"msg", L"notSet", L"not set!"},             // LF alone also ends a line
      {L"Default", L"Late", L"<default>"},          // a second section of the same name is not read
      {L"Default", L"Missing", L"<default>"},
      {L"Missing", L"ResetShifts", L"<default>"},
  };
  // Streaming the section and key into the failure message shows which case failed.
  for (const auto& c : cases) EXPECT_EQ(get(c.section, c.key), c.expected) << c.section << "/" << c.key;
}

TEST_F(ProfileRead, TheDefaultLosesItsTrailingBlanksAndAMissingFileGivesIt) {
  // Only the default's trailing blanks go: "  1  " gives "  1".
  EXPECT_EQ(get(L"Default", L"Missing", L"  1  "), L"  1");
  EXPECT_EQ(get_private_profile_string(L"Default", L"ResetShifts", L"0 ", 255, folder_.path() / "none.cfg"), L"0");
  // A path that names a folder reads like a missing file.
  EXPECT_EQ(get_private_profile_string(L"Default", L"ResetShifts", L"0", 255, folder_.path()), L"0")
      << "a folder is no file";
}

TEST_F(ProfileRead, TheBufferSizeCutsTheValue) {
  // This replaces the fixture's file with one holding a single 300-character value.
  write_bytes("[Default]\r\nLong=" + std::string(300, 'x') + "\r\n");
  // A buffer of 255 leaves room for 254 characters and the terminator.
  EXPECT_EQ(get(L"Default", L"Long").size(), 254u);
  EXPECT_EQ(get(L"Default", L"Long", L"", 4), L"xxx");
  // A buffer of 1 holds only the terminator, so nothing of the value is returned.
  EXPECT_EQ(get(L"Default", L"Long", L"", 1), L"");
  EXPECT_EQ(get(L"Default", L"Long", L"", 0), L"");
  EXPECT_EQ(get(L"Default", L"Missing", L"abcdef", 4), L"abc") << "the default is cut too";
}

TEST_F(ProfileRead, WholeNumbers) {
  // The value "  2   " is trimmed before its digits are read.
  EXPECT_EQ(get_private_profile_int(L"Default", L"TurretID", 7, file()), 2u);
  // Reading stops at the first non-digit, so "12mm" gives 12.
  EXPECT_EQ(get_private_profile_int(L"Default", L"Digits", 7, file()), 12u);
  EXPECT_EQ(get_private_profile_int(L"Default", L"Negative", 7, file()), 0u);
  EXPECT_EQ(get_private_profile_int(L"Default", L"Umlaut", 7, file()), 0u);
  // The default is returned unsigned, so -3 wraps to 4294967293.
  EXPECT_EQ(get_private_profile_int(L"Default", L"Missing", -3, file()), static_cast<std::uint32_t>(-3));
}

TEST_F(ProfileRead, SectionsEntriesAndNamesInFileOrder) {
  // "[ MSG ]" is listed trimmed, and the later [default] is not listed again because its name
  // matches Default.
  EXPECT_EQ(get_private_profile_section_names(file()), (std::vector<std::wstring>{L"Default", L"MSG"}));
  const auto keys = get_private_profile_keys(L"default", file());
  // The first [Default] has 13 entry lines, NoEquals among them; the comment and empty lines are
  // left out, and Late from the second section is absent.
  ASSERT_EQ(keys.size(), 13u);
  EXPECT_EQ(keys[1], L"TurretID");
  EXPECT_EQ(keys[7], L"NoEquals");
  EXPECT_EQ(keys[12], L"ResetShifts") << "listed as often as the file has it";
  const auto entries = get_private_profile_section(L"MSG", file());
  // Only the blanks around the whole line are dropped, so the blank after "=" stays.
  EXPECT_EQ(entries, (std::vector<std::wstring>{L"notSet= not set!"}));
  EXPECT_TRUE(get_private_profile_section(L"Missing", file()).empty());
  EXPECT_TRUE(get_private_profile_section_names(folder_.path() / "none.cfg").empty());
}

// A file an editor saved with CR alone ending its lines reads like one with CR LF.
TEST_F(ProfileRead, CrAloneEndsALineAsCrLfDoes) {
  // The empty line between the two sections is a bare CR and must not merge them.
  write_bytes("[Default]\rResetShifts=3\r\r[MSG]\rnotSet= not set!\r");
  EXPECT_EQ(get(L"Default", L"ResetShifts"), L"3");
  EXPECT_EQ(get(L"MSG", L"notSet"), L"not set!");
  EXPECT_EQ(get_private_profile_section_names(file()), (std::vector<std::wstring>{L"Default", L"MSG"}));
}

}  // namespace
}  // namespace platform::ini
