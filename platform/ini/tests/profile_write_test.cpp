// Writing profile entries: the file and section appear when missing, and every other line stays.
#include <gtest/gtest.h>

#include "platform/ini/profile.h"
#include "platform/ini/tests/ini_test_file.h"

namespace platform::ini {
namespace {

// The fixture adds nothing of its own; each test starts with no file in a fresh folder.
class ProfileWrite : public ::testing::Test, protected testing::ini_test_file {};

// The blanks and trailing text on ResetShifts and the quotes on notSet let each case check that
// lines it does not touch come back byte for byte.
const std::string existing =
    "; settings\r\n"
    "[Default]\r\n"
    "ResetShifts = 3 ; kept as it was\r\n"
    "TurretID=1\r\n"
    "\r\n"
    "[MSG]\r\n"
    "notSet=\" not set!\"\r\n";

TEST_F(ProfileWrite, AMissingFileAndSectionAreCreated) {
  EXPECT_TRUE(write_private_profile_string(L"Default", L"StationID", L"2", file()));
  EXPECT_TRUE(write_private_profile_string(L"MSG", L"FileExist", L"Datei fehlt: \u00E9", file()));
  // The new section follows the last line with no blank line between, and é is written as the
  // single byte E9.
  EXPECT_EQ(read_bytes(), "[Default]\r\nStationID=2\r\n[MSG]\r\nFileExist=Datei fehlt: \xE9\r\n");
  EXPECT_EQ(get_private_profile_string(L"msg", L"fileexist", L"", 255, file()), L"Datei fehlt: \u00E9");
}

TEST_F(ProfileWrite, ChangesTouchOnlyTheirLine) {
  struct test_case {
    const char* what;
    const wchar_t* section;
    std::optional<std::wstring_view> key;
    std::optional<std::wstring_view> value;
    std::string expected;
  };
  // A replaced line takes the key as the caller spelled it (turretid), not as the file had it. An
  // added entry goes before the blank line that closes the section. Removing a section takes that
  // blank line with it.
  const test_case cases[] = {
      {"replace", L"default", L"turretid", L"4",
       "; settings\r\n[Default]\r\nResetShifts = 3 ; kept as it was\r\nturretid=4\r\n\r\n[MSG]\r\nnotSet=\" not "
       "set!\"\r\n"},
      {"add after the section's last entry", L"Default", L"StationID", L"7",
       "; settings\r\n[Default]\r\nResetShifts = 3 ; kept as it was\r\nTurretID=1\r\nStationID=7\r\n\r\n[MSG]\r\n"
       "notSet=\" not set!\"\r\n"},
      {"remove an entry", L"Default", L"ResetShifts", std::nullopt,
       "; settings\r\n[Default]\r\nTurretID=1\r\n\r\n[MSG]\r\nnotSet=\" not set!\"\r\n"},
      {"remove a section", L"Default", std::nullopt, std::nullopt, "; settings\r\n[MSG]\r\nnotSet=\" not set!\"\r\n"},
      {"remove a missing entry", L"Default", L"Missing", std::nullopt, existing},
      {"new section at the end", L"ToolBar", L"ScreenTip1", L"Werkzeug",
       existing + "[ToolBar]\r\nScreenTip1=Werkzeug\r\n"},
  };
  for (const auto& c : cases) {
    // Every case starts from the same bytes, so no case depends on an earlier one.
    write_bytes(existing);
    EXPECT_TRUE(write_private_profile_string(c.section, c.key, c.value, file())) << c.what;
    EXPECT_EQ(read_bytes(), c.expected) << c.what;
  }
}

TEST_F(ProfileWrite, LinesEndedByLineFeedAloneComeBackWithCrLf) {
  write_bytes("[Default]\nA=1\n[MSG]\nB=2");
  EXPECT_TRUE(write_private_profile_string(L"MSG", L"C", L"3", file()));
  // The last line had no line end; after the write, C follows B and every line ends in CR LF.
  EXPECT_EQ(read_bytes(), "[Default]\r\nA=1\r\n[MSG]\r\nB=2\r\nC=3\r\n");
}

TEST_F(ProfileWrite, ASectionIsReplacedOrEmptied) {
  write_bytes(existing);
  EXPECT_TRUE(write_private_profile_section(L"Default", {L"A=1", L"B=\u00FC"}, file()));
  EXPECT_EQ(read_bytes(), "; settings\r\n[Default]\r\nA=1\r\nB=\xFC\r\n\r\n[MSG]\r\nnotSet=\" not set!\"\r\n");
  // With an empty list, the [MSG] header stays and nothing follows it.
  EXPECT_TRUE(write_private_profile_section(L"MSG", {}, file()));
  EXPECT_EQ(read_bytes(), "; settings\r\n[Default]\r\nA=1\r\nB=\xFC\r\n\r\n[MSG]\r\n");
  // A missing section is appended, then read back under a different case.
  EXPECT_TRUE(write_private_profile_section(L"KBM", {L"noMat=x"}, file()));
  EXPECT_EQ(get_private_profile_section(L"kbm", file()), (std::vector<std::wstring>{L"noMat=x"}));
}

TEST_F(ProfileWrite, AFileThatCannotBeWrittenReportsFalse) {
  const auto nowhere = folder_.path() / "missing-folder" / "QMEsprit.cfg";
  EXPECT_FALSE(write_private_profile_string(L"Default", L"A", L"1", nowhere));
  EXPECT_FALSE(write_private_profile_section(L"Default", {L"A=1"}, nowhere));
  // A failed write leaves no file behind.
  EXPECT_FALSE(std::filesystem::exists(nowhere));
  // A path naming a folder fails, and the folder itself stays.
  EXPECT_FALSE(write_private_profile_string(L"Default", L"A", L"1", folder_.path())) << "a folder is no file";
  EXPECT_TRUE(std::filesystem::is_directory(folder_.path()));
}

}  // namespace
}  // namespace platform::ini
