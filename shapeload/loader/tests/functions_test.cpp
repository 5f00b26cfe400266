// The module routines: the configuration file, file and folder tests, custom properties by name,
// delimited parts of a text and the largest X of a profile.

#include "platform/file/path_text.h"
#include "platform/testing/unprivileged_child.h"
#include "shapeload/loader/loader_functions.h"
#include "shapeload/loader/tests/loader_test_support.h"

namespace shapeload::testing {
namespace {

using namespace Functions;

// The arguments are section, key, default and file. The default is returned only when the file or
// the key is missing.
TEST(GetCfgValue, GivesTheDefaultForWhatIsMissingAndEmptyForAnEmptyValue) {
  platform::test_support::temp_folder folder;
  const auto file = folder / "QMEsprit.cfg";
  EXPECT_EQ(GetCfgValue(L"Default", L"ResetShifts", L"0", file), L"0") << "no file";
  // The value " 3 " is read back as "3", so blanks around a value are trimmed. The empty
  // DebugQuillmarkGeometry gives "" and not the default. The 300-character value is cut to 254
  // characters.
  write_text(file,
             "[Default]\r\nResetShifts = 3 \r\nDebugQuillmarkGeometry=\r\nLong=" + std::string(300, 'x') + "\r\n");
  EXPECT_EQ(GetCfgValue(L"Default", L"ResetShifts", L"0", file), L"3");
  EXPECT_EQ(GetCfgValue(L"default", L"resetshifts", L"0", file), L"3");
  EXPECT_EQ(GetCfgValue(L"Default", L"DebugQuillmarkGeometry", L"0", file), L"");
  EXPECT_EQ(GetCfgValue(L"Default", L"Missing", L"0", file), L"0");
  EXPECT_EQ(GetCfgValue(L"Default", L"Long", L"0", file).size(), 254u) << "a buffer of 255 characters";
}

// FileExists trims blanks and is false for folders, empty text and missing files.
// IsValidTransferDirectory accepts a folder with or without a trailing slash. FileIsReadable
// returns 0 when it can read the file and 1 for a missing file or a folder.
TEST(FileTests, TellFilesFromFoldersAndNeverFail) {
  platform::test_support::temp_folder folder;
  const auto file = folder / "12.dxf";
  write_text(file, "x");
  const std::wstring dir = platform::file::path_to_text(folder.path());
  EXPECT_TRUE(FileExists(platform::file::path_to_text(file)));
  EXPECT_TRUE(FileExists(L"  " + platform::file::path_to_text(file) + L" ")) << "trimmed";
  EXPECT_FALSE(FileExists(dir));
  EXPECT_FALSE(FileExists(platform::file::path_to_text(folder / "13.dxf")));
  EXPECT_FALSE(FileExists(L""));
  EXPECT_FALSE(FileExists(L"   "));

  EXPECT_TRUE(IsValidTransferDirectory(dir));
  EXPECT_TRUE(IsValidTransferDirectory(dir + L"/"));
  EXPECT_FALSE(IsValidTransferDirectory(platform::file::path_to_text(file)));
  EXPECT_FALSE(IsValidTransferDirectory(platform::file::path_to_text(folder / "missing") + L"/"));
  EXPECT_FALSE(IsValidTransferDirectory(L""));

  EXPECT_EQ(FileIsReadable(platform::file::path_to_text(file)), 0);
  EXPECT_EQ(FileIsReadable(platform::file::path_to_text(folder / "13.dxf")), 1);
  EXPECT_EQ(FileIsReadable(dir), 1);
}

// The file has no permissions, while its folder keeps all of them, so the file is still found but
// cannot be opened. The check runs in an unprivileged child process. The lambda returns 9 when
// FileExists fails, so a result of 1 can only come from FileIsReadable.
TEST(FileTests, AFileThatCannotBeOpenedIsNotReadable) {
  platform::test_support::temp_folder folder;
  const auto file = folder / "12.dxf";
  write_text(file, "x");
  std::filesystem::permissions(file, std::filesystem::perms::none);
  std::filesystem::permissions(folder.path(), std::filesystem::perms::all);
  const std::wstring path = platform::file::path_to_text(file);
  EXPECT_EQ(platform::test_support::run_unprivileged([&] { return FileExists(path) ? FileIsReadable(path) : 9; }), 1);
}

// The lookup ignores letter case and returns the property under its stored name. It returns null
// for a missing name and for a null collection.
TEST_F(LoaderTest, GetPropertyByNameGivesNoneForWhatIsNotThere) {
  host_.new_document();
  const auto tool = host_.add_tool(155, L"T1");
  const auto properties = tool->CustomProperties();
  properties->Add(L"KBM_ToolGuid", L"Guid", host::property_text, _variant_t(L"{1}"));
  const auto found = GetPropertyByName(properties, L"kbm_toolguid");
  ASSERT_TRUE(found);
  EXPECT_EQ(found->Name(), L"KBM_ToolGuid");
  EXPECT_FALSE(GetPropertyByName(properties, L"QuillmarkGeometry"));
  EXPECT_FALSE(GetPropertyByName(nullptr, L"KBM_ToolGuid"));
}

// Positions start at 1, and -1 means the delimiter was not found. From the start, the closing
// match skips nested pairs: the case "a(b(c)d)e" gives 2 and 8. From the end, the last opening is
// taken instead: 4 and 6. An empty closing delimiter closes at the text's length, as in
// "key=value" giving 4 and 9.
TEST(FindDelimited, Cases) {
  const struct {
    const wchar_t* text;
    const wchar_t *opening, *closing;
    bool from_end;
    int open, close;
    const wchar_t *inside, *after;
    // clang-format off
  } cases[] = {
      {L"123 (x)", L"(", L")", false, 5, 7, L"x", L""},
      {L"a(b(c)d)e", L"(", L")", false, 2, 8, L"b(c)d", L"e"},
      {L"a(b(c)d)e", L"(", L")", true, 4, 6, L"c", L"d)e"},
      {L"no brackets", L"(", L")", false, -1, -1, L"", L""},
      {L"(open only", L"(", L")", false, 1, -1, L"", L""},
      {L"()", L"(", L")", false, 1, 2, L"", L""},
      {L"key=value", L"=", L"", false, 4, 9, L"value", L""},
  };
  // clang-format on
  for (const auto& c : cases) {
    SCOPED_TRACE(platform::text::wide_to_utf8(c.text));
    const auto part = FindDelimited(c.text, c.opening, c.closing, c.from_end);
    EXPECT_EQ(part.OpenPos, c.open);
    EXPECT_EQ(part.ClosePos, c.close);
    EXPECT_EQ(part.Inside, c.inside);
    EXPECT_EQ(part.After, c.after);
  }
}

// An empty profile gives -1. Only the end points of lines and arcs count: the arc bulges out to X
// = 10, but its ends lie at 0, and the later line's end at 4.5 raises the result.
TEST_F(LoaderTest, ProfileMaxXCountsTheEndsOfLinesAndArcsOnly) {
  sim_objects sim;
  const auto profile = sim.new_profile();
  EXPECT_EQ(ProfileMaxX(*profile, sim), -1);
  profile->Add(sim.new_point(100, 0, 0));
  EXPECT_EQ(ProfileMaxX(*profile, sim), -1) << "points do not count";
  // A half circle from (0, 10) over (10, 0) to (0, -10): its extreme X is 10, its ends lie at 0.
  const auto arc =
      sim.new_utility()->ArcThroughPoints(sim.new_point(0, 10, 0), sim.new_point(0, 10, 0), sim.new_point(10, 0, 0),
                                          sim.new_point(10, 0, 0), sim.new_point(0, -10, 0), sim.new_point(0, -10, 0));
  profile->Add(arc);
  EXPECT_NEAR(ProfileMaxX(*profile, sim), 0, 1e-9);
  profile->Add(sim.new_line(-3, 0, 0, 4.5, 1, 0));
  EXPECT_EQ(ProfileMaxX(*profile, sim), 4.5);
}

TEST(SimPointDistance, MeasuresInSpace) {
  host::testing::host_fixture host;
  sim_objects sim;
  // The differences are (3, 4, 12), and the square root of 9 + 16 + 144 is 13.
  EXPECT_DOUBLE_EQ(SimPointDistance(*sim.new_point(1, 2, 3), *sim.new_point(4, 6, 15)), 13);
}

}  // namespace
}  // namespace shapeload::testing
