// The add-in's common services: the language file by the host's language, configuration values
// and language texts, environment variables with their message, the value-or-configuration rule,
// custom properties of a tool and the milling-tool test.
#include <gtest/gtest.h>

#include <fstream>

#include "addin/services/environment.h"
#include "addin/services/messages.h"
#include "addin/services/programs.h"
#include "addin/services/settings.h"
#include "addin/services/tool_services.h"
#include "addin/tests/addin_test_support.h"
#include "platform/environment/environment.h"

namespace addin {
namespace {

using platform::_variant_t;
namespace env = platform::environment;

// The fixture's folder_ is where the add-in finds QMEsprit.cfg and its language files;
// write_config writes in binary so the CRLF line ends reach the file as given.
class Services : public ::testing::Test, protected testing::addin_environment {
 protected:
  void write_config(const std::string& bytes) { std::ofstream(folder_ / "QMEsprit.cfg", std::ios::binary) << bytes; }
};

TEST(LanguageCode, ByTheHostsLanguageNumber) {
  const std::pair<long, const wchar_t*> rows[] = {{1, L"Fre"},  {2, L"Ita"},  {3, L"Spa"}, {4, L"Ger"},  {5, L"Jap"},
                                                  {6, L"ChT"},  {7, L"ChP"},  {8, L"Tur"}, {9, L"Kor"},  {10, L"Pol"},
                                                  {11, L"Cze"}, {12, L"Swe"}, {0, L"Eng"}, {13, L"Eng"}, {-1, L"Eng"}};
  // Numbers 1 to 12 each have their own code; 0 and anything outside, such as 13 or -1, give
  // English.
  for (const auto& [number, code] : rows) EXPECT_EQ(global::language_code(number), code) << number;
}

TEST_F(Services, TheLanguageFileFollowsTheHostsLanguage) {
  // The file is the folder's QMEsprit plus the three-letter code plus .txt, so number 0 gives
  // QMEspritEng.txt and 4 gives QMEspritGer.txt.
  EXPECT_EQ(global::GetLanguageFile(state_), folder_ / "QMEspritEng.txt");
  // A text found in the file wins over the default passed in.
  EXPECT_EQ(global::language_text(state_, L"ToolBar", L"ScreenTip1", L"default"), L"Tool from Quillmark");
  host_.set_language(4);
  EXPECT_EQ(global::GetLanguageFile(state_), folder_ / "QMEspritGer.txt");
  EXPECT_EQ(global::language_text(state_, L"ToolBar", L"HelpString2", L"default"),
            L"Die aktuelle Werkzeugliste an Quillmark \u00FCbergeben");
  EXPECT_EQ(global::language_text(state_, L"MSG", L"notSet", L"default"), L" nicht gesetzt!");
  host_.set_language(1);  // no French file: the English defaults of the code
  EXPECT_EQ(global::language_text(state_, L"KBM", L"noMat", L"no material selected in the kbm setup!"),
            L"no material selected in the kbm setup!");
}

TEST_F(Services, TheInstalledLanguageFilesHoldEveryText) {
  const std::tuple<const wchar_t*, const wchar_t*, const wchar_t*> texts[] = {
      {L"MSG", L"notSet", L" not set!"},
      {L"MSG", L"ErrFormat", L" wrong Format!"},
      {L"MSG", L"FileExist", L"the following file/folder does not exist: "},
      {L"MSG", L"noHarlundMaterialCode", L"not the right HarlundMaterialCode in the interfacefile!"},
      {L"MSG", L"notAllowedID", L" is not allowed Toolid!"},
      {L"MSG", L"ListNotWritten", L"the tool-list file could not be written: "},
      {L"MSG", L"NotANumber", L"the following setting in QMEsprit.cfg is not a whole number: "},
      {L"MSG", L"ListBusy", L"another tool list was still being imported from this folder; this one was not sent: "},
      {L"MSG", L"LostCharacters", L"the tool-list file cannot hold these characters and has ? in their place:"},
      {L"MSG", L"ToolsPassedOver",
       L"these tools were not imported: a number of theirs in the tool file does not read as one: "},
      {L"MSG", L"RecordsPassedOver",
       L"these cutting-data records were not imported: a number of theirs does not read as one: "},
      {L"ToolBar", L"ScreenTip1", L"Tool from Quillmark"},
      {L"ToolBar", L"ScreenTip2", L"ToolList -> Quillmark"},
      {L"ToolBar", L"HelpString1", L"get Tool from Quillmark"},
      {L"ToolBar", L"HelpString2", L"put the actuak Toollist to Quillmark"},
      {L"KBM", L"noMat", L"no material selected in the kbm setup!"},
      {L"KBM", L"noFS", L"no speeds and feeds will appear!"},
  };
  // For each text the English file must give exactly the expected text, and the German file must
  // have the key with a text of its own.
  for (const auto& [section, key, english] : texts) {
    host_.set_language(0);
    EXPECT_EQ(global::language_text(state_, section, key, L"<missing>"), english) << key;
    host_.set_language(4);
    const std::wstring german = global::language_text(state_, section, key, L"<missing>");
    EXPECT_NE(german, L"<missing>") << key;
    EXPECT_NE(german, english) << key;
  }
}

TEST_F(Services, ConfigurationValues) {
  // Sections matter: Orientation sits under [Other] and so must not be found.
  write_config("[Default]\r\nTurretID=3\r\nEmpty=\r\nStationID=\"  7 \"\r\n[Other]\r\nOrientation=9\r\n");
  EXPECT_EQ(global::config_value(state_, L"TurretID", L"1"), L"3");
  EXPECT_EQ(global::config_value(state_, L"Empty", L"1"), L"") << "present but empty is not the default";
  // The quotes are taken off and the blanks inside them kept.
  EXPECT_EQ(global::config_value(state_, L"StationID", L"1"), L"  7 ");
  EXPECT_EQ(global::config_value(state_, L"Orientation", L"1"), L"1") << "only section Default counts";
  std::filesystem::remove(folder_ / "QMEsprit.cfg");
  // Without the file every key falls back to its default, and no message box is shown for it.
  EXPECT_EQ(global::config_value(state_, L"TurretID", L"1"), L"1");
  EXPECT_TRUE(boxes_.requests().empty());
}

// Reads the configuration installed with the environment, without write_config, so each key listed
// must be present there with this value.
TEST_F(Services, TheInstalledConfigurationHoldsEveryKeyWithItsDefault) {
  const std::pair<const wchar_t*, const wchar_t*> keys[] = {
      {L"TurretID", L"1"},
      {L"StationID", L"1"},
      {L"Orientation", L"1"},
      {L"IgnoreToolShiftForHolderBase", L"1"},
      {L"ZTCMovement", L"1"},
      {L"YTCMovement", L"1"},
      {L"XTCMovement", L"1"},
      {L"LathToolAlwaysToTip", L"0"},
      {L"OutputMSG", L"0"},
      {L"ToolListsIdent", L"328"},
      {L"ToolListsDescript", L"462"},
      {L"MachineName", L"1592"},
      {L"MachineNr", L"1570"},
      {L"ToolListsWho", L"1593"},
      {L"ToolListsNCP", L"155"},
      {L"ToolOutputorderByMillOperation", L"1"},
      {L"ToolOutputorderByLatheStation", L"1"},
      {L"DeleteUnusedTools", L"1"},
      {L"ExportUnusedTools", L"1"},
      {L"ToolListWaitSeconds", L"120"},
      {L"ToolImportWaitSeconds", L"120"},
      {L"ResetShifts", L"0"},
      {L"DebugQuillmarkGeometry", L"0"},
  };
  for (const auto& [key, value] : keys) EXPECT_EQ(global::config_value(state_, key, L"<missing>"), value) << key;
}

// The value is used as text unless it is 0 as a number or text, empty or blank text, or an empty
// or null variant; then the [Default] entry is used, and the default when the key is absent, as
// StationID shows.
TEST_F(Services, ValueOrCfgTakesTheValueUnlessItIsZeroOrBlank) {
  write_config("[Default]\r\nTurretID=4\r\n");
  struct row {
    _variant_t value;
    const wchar_t* key;
    std::wstring expected;
  };
  // clang-format off
  const row rows[] = {
      {_variant_t(L"12"), L"TurretID", L"12"},
      {_variant_t::of_i4(12), L"TurretID", L"12"},
      {_variant_t(L"0"), L"TurretID", L"4"},
      {_variant_t::of_i4(0), L"TurretID", L"4"},
      {_variant_t(L""), L"TurretID", L"4"},
      {_variant_t(L"   "), L"TurretID", L"4"},
      {_variant_t(), L"TurretID", L"4"},
      {_variant_t::null(), L"TurretID", L"4"},
      {_variant_t(L" 0"), L"TurretID", L" 0"},
      {_variant_t(L"0"), L"StationID", L"1"},
  };
  // clang-format on
  for (const auto& r : rows)
    EXPECT_EQ(global::ValueOrCfg(state_, r.value, r.key, L"1"), r.expected)
        << platform::vartype_name(r.value.vt()) << " for " << std::string(r.expected.begin(), r.expected.end());
}

TEST_F(Services, AnUnsetVariableShowsItsMessageOncePerCall) {
  // Unset and set to empty count the same: each call gives empty text and one message box.
  env::unset_variable(std::wstring_view(L"QMMakeListPath"));
  EXPECT_EQ(global::GetEnvironmentValue(state_, L"QMMakeListPath"), L"");
  env::set_variable(std::wstring_view(L"QMMakeListPath"), std::wstring_view(L""));
  EXPECT_EQ(global::GetEnvironmentValue(state_, L"QMMakeListPath"), L"");
  ASSERT_EQ(boxes_.requests().size(), 2u);
  for (const auto& box : boxes_.requests()) {
    EXPECT_EQ(box.text, L"Enviorementvariable :QMMakeListPath not set!");
    EXPECT_EQ(box.caption, L"QMEsprit");
    EXPECT_EQ(box.style, platform::window::MB_OK);
  }
  host_.set_language(4);
  EXPECT_EQ(global::GetEnvironmentValue(state_, L"qmmakelistpath"), L"");
  EXPECT_EQ(boxes_.requests().back().text, L"Enviorementvariable :qmmakelistpath nicht gesetzt!")
      << "the name as the caller wrote it, the text from the language file";

  // Set under one case and read under another: the name is found regardless of case, and no
  // message is added.
  env::set_variable(std::wstring_view(L"QMESPRITExportPath"), std::wstring_view(L"/srv/export"));
  EXPECT_EQ(global::GetEnvironmentValue(state_, L"QMEspritExportPath"), L"/srv/export");
  EXPECT_EQ(boxes_.requests().size(), 3u);
}

TEST_F(Services, ACommandStopsWhereAVariableNamesNoPlace) {
  env::unset_variable(std::wstring_view(L"QMEspritInstallPath"));
  // Unlike GetEnvironmentValue, an unset variable gives nullopt rather than empty text, with the
  // same message.
  EXPECT_EQ(global::require_environment_value(state_, L"QMEspritInstallPath"), std::nullopt);
  EXPECT_EQ(testing::texts_of(boxes_), std::vector<std::wstring>{L"Enviorementvariable :QMEspritInstallPath not set!"});
  env::set_variable(std::wstring_view(L"QMEspritInstallPath"), std::wstring_view(L"/opt/quillmark/"));
  EXPECT_EQ(global::require_environment_value(state_, L"QMEspritInstallPath"), L"/opt/quillmark/");
  // A set variable gives its value with no further message.
  EXPECT_EQ(boxes_.requests().size(), 1u);
}

TEST_F(Services, EnsureCustomPropertyKeepsMakesOrRemakesTheProperty) {
  host_.new_document();
  const auto tool = host_.add_tool(155, L"End mill #17");
  const auto properties = tool->CustomProperties();
  // Kept already has the type asked for below, Retyped does not.
  properties->Add(L"Kept", L"Kept", host::property_long, _variant_t::of_i4(42));
  properties->Add(L"Retyped", L"Retyped", host::property_text, _variant_t(L"text"));
  struct row {
    const wchar_t* name;
    long type;
    _variant_t value;
  };
  // clang-format off
  const row rows[] = {
      {L"Kept", host::property_long, _variant_t::of_i4(42)},
      {L"Retyped", host::property_double, _variant_t(0.0)},
      {L"NewText", host::property_text, _variant_t(L"")},
      {L"NewLong", host::property_long, _variant_t::of_i4(0)},
      {L"NewDouble", host::property_double, _variant_t(0.0)},
  };
  // clang-format on
  for (const auto& r : rows) {
    // Kept is returned with its 42; Retyped is remade with the requested type and a zero value;
    // new properties start at empty text, 0 or 0.0 by their type.
    const auto property = global::EnsureCustomProperty(tool, r.name, r.type);
    ASSERT_TRUE(property) << r.name;
    EXPECT_EQ(property->Type(), r.type) << r.name;
    EXPECT_EQ(property->Value(), r.value) << r.name;
    // Looked up again in the tool's collection, so the property returned must be the one the tool
    // holds.
    EXPECT_EQ(properties->Item(_variant_t(r.name))->Type(), r.type) << r.name;
  }
  // Both failures come back as a null property, not as an exception.
  EXPECT_FALSE(global::EnsureCustomProperty(tool, L"", host::property_text)) << "a property the host refuses";
  EXPECT_FALSE(global::EnsureCustomProperty(nullptr, L"Kept", host::property_long));
}

TEST_F(Services, IsMillToolByTheToolType) {
  host_.new_document();
  const auto tool = host_.add_tool(155, L"Tool #1");
  // Only the ToolStyle values listed are checked: 1, 14, 20 and 25 count as milling tools, the
  // others do not.
  const std::pair<long, bool> rows[] = {{1, true},   {14, true},  {20, true},  {25, true}, {15, false},
                                        {16, false}, {21, false}, {22, false}, {26, false}};
  for (const auto& [type, mill] : rows) {
    // The style is written straight into the tool's ToolStyle parameter, which IsMillTool reads.
    tool->Parameters()->Item(_variant_t(L"ToolStyle"))->Value(_variant_t::of_i4(type));
    EXPECT_EQ(global::IsMillTool(tool), mill) << type;
  }
}

TEST_F(Services, FileExistsAlsoForFolders) {
  // A folder counts as existing, not only a file.
  EXPECT_TRUE(global::FileExists(folder_));
  EXPECT_TRUE(global::FileExists(folder_ / "QMEsprit.cfg"));
  EXPECT_FALSE(global::FileExists(folder_ / "missing.cfg"));
}

}  // namespace
}  // namespace addin
