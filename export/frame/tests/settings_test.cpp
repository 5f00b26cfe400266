// The export program's settings: material columns from the registry, defaults, the database and
// folders from the registry and the environment, plain column names, and the settings override.
#include "export/frame/app_settings.h"

#include <gtest/gtest.h>

#include <optional>

#include "export/frame/tests/frame_fixture.h"

namespace qmesprit {
namespace {

using platform::registry::hive_id;

constexpr std::wstring_view quillmark_key = L"Software\\Harlund\\Quillmark";
// The material columns are read under this key, while QMAppPath is read under quillmark_key. The
// two differ in the letter case of the middle part.
constexpr std::wstring_view user_setting_key = L"Software\\HARLUND\\Quillmark\\DefaultUserSetting";

class SettingsTest : public testing::frame_test {};

TEST_F(SettingsTest, MaterialColumnsFromTheRegistry) {
  struct test_case {
    const char* what;
    std::optional<std::wstring> field1, field2, field3;  // nothing: value missing
    std::wstring expected1, expected2, expected3;
    const char* warning;  // start of the expected warning, or nullptr
  };
  // A missing second value stops the reading: the second and third columns fall back to DIN and
  // AFNOR even though MaterialField3 exists. A value that is not a plain name falls back to StNr
  // alone, with a warning.
  const test_case cases[] = {
      {"all three", L"Werkstoff", L"DIN_EN", L"AISI", L"Werkstoff", L"DIN_EN", L"AISI", nullptr},
      {"second missing ends the reading", L"Werkstoff", std::nullopt, L"AISI", L"Werkstoff", L"DIN", L"AFNOR",
       "[app] Warning: cannot read registry or value at Software\\HARLUND\\Quillmark\\DefaultUserSetting (2): "},
      {"not a plain column name", L"StNr], [Nr", L"DIN", L"Mat_3", L"StNr", L"DIN", L"Mat_3",
       "[app] Warning: MaterialField1 in the registry is not a plain column name of Materials; using StNr"},
  };
  for (const test_case& c : cases) {
    store_ = std::make_shared<platform::registry::memory_store>();
    // A fresh store per case, installed for that iteration only, keeps earlier cases' values from
    // leaking in.
    platform::registry::store_override scope(store_);
    // The key exists in every case, so a missing value means a missing value and never a missing
    // key.
    put_registry(hive_id::current_user, user_setting_key, L"Unrelated", L"x");
    if (c.field1) put_registry(hive_id::current_user, user_setting_key, L"MaterialField1", *c.field1);
    if (c.field2) put_registry(hive_id::current_user, user_setting_key, L"MaterialField2", *c.field2);
    if (c.field3) put_registry(hive_id::current_user, user_setting_key, L"MaterialField3", *c.field3);
    const std::size_t logged_before = logged().size();
    const app_settings settings = app_settings::with_machine_defaults();
    EXPECT_EQ(settings.material_field1, c.expected1) << c.what;
    EXPECT_EQ(settings.material_field2, c.expected2) << c.what;
    EXPECT_EQ(settings.material_field3, c.expected3) << c.what;
    std::vector<std::string> warnings;
    // The QMAppPath warning is left out because no database path is set here, so it appears in
    // every case.
    for (std::size_t i = logged_before; i < logged().size(); ++i)
      if (logged()[i].starts_with("[app] Warning") && logged()[i].find("QMAppPath") == std::string::npos)
        warnings.push_back(logged()[i]);
    if (c.warning) {
      ASSERT_EQ(warnings.size(), 1u) << c.what;
      EXPECT_TRUE(warnings[0].starts_with(c.warning)) << warnings[0];
    } else {
      EXPECT_TRUE(warnings.empty()) << c.what;
    }
  }
}

// With nothing set, the paths stay empty and the columns are StNr, DIN and AFNOR. The missing
// QMAppPath is logged with LastError 2, and a debug line lists the columns used.
TEST_F(SettingsTest, DefaultsWithoutRegistryOrEnvironment) {
  const app_settings settings = app_settings::with_machine_defaults();
  EXPECT_TRUE(settings.database_path.empty());
  EXPECT_TRUE(settings.export_file_path.empty());
  EXPECT_TRUE(settings.shape_dir.empty());
  EXPECT_EQ(settings.material_field1 + L"," + settings.material_field2 + L"," + settings.material_field3,
            L"StNr,DIN,AFNOR");
  EXPECT_TRUE(settings.ignore_transferred_flag);
  EXPECT_EQ(settings.default_tool_type, 1);
  EXPECT_TRUE(
      logged_line_starting("[app] Warning: cannot read registry key or value at "
                           "Software\\Harlund\\Quillmark\\QMAppPath: LastError: [2] "));
  EXPECT_TRUE(logged_line_starting("[DEBUG] Materials from registry: 'StNr', 'DIN', 'AFNOR'"));
}

TEST_F(SettingsTest, DatabaseFromEitherHiveAndFoldersFromTheEnvironment) {
  // Backslashes in the registry path come out as forward slashes in database_path.
  put_registry(hive_id::local_machine, quillmark_key, L"QMAppPath", L"D:\\Quillmark\\Quillmark.mde");
  platform::environment::set_variable(std::string_view("qmespritexportpath"), std::string_view("/srv/out"));
  platform::environment::set_variable(std::string_view("QMEspritUserModelsPath"), std::string_view("shapes"));
  app_settings settings = app_settings::with_machine_defaults();
  EXPECT_EQ(settings.database_path, "D:/Quillmark/Quillmark.mde");
  EXPECT_EQ(settings.export_file_path, "/srv/out");
  EXPECT_EQ(settings.shape_dir, "shapes");

  // Once both hives hold QMAppPath, the current user's value wins.
  put_registry(hive_id::current_user, quillmark_key, L"QMAppPath", L"/home/u/Quillmark.mde");
  settings = app_settings::with_machine_defaults();
  EXPECT_EQ(settings.database_path, "/home/u/Quillmark.mde");
}

TEST_F(SettingsTest, OverrideReplacesTheProgramObjectForItsScope) {
  app_settings mine;
  {
    settings_override scope(mine);
    // While the scope lives, instance() hands out the given object; afterwards it does not.
    EXPECT_EQ(&app_settings::instance(), &mine);
  }
  EXPECT_NE(&app_settings::instance(), &mine);
}

TEST_F(SettingsTest, PlainColumnNames) {
  // Letters, digits and underscores pass.
  for (std::wstring_view name : {L"StNr", L"DIN", L"Mat_2", L"x1"})
    EXPECT_TRUE(is_plain_column_name(name)) << name.size();
  for (std::wstring_view name : {L"", L"Mat 1", L"St]Nr", L"[DIN]", L"DIN;", L"D\u00ccN", L"a.b"})
    EXPECT_FALSE(is_plain_column_name(name));
  EXPECT_FALSE(is_plain_column_name(std::wstring(65, L'a')));
}

}  // namespace
}  // namespace qmesprit
