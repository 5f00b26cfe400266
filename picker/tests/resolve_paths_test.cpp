// Completing the settings after the options: database files, the port application, QMDataPath.
#include "picker/core/msg_exception.h"
#include "picker/tests/picker_test_support.h"
#include "platform/process/tests/test_support.h"

namespace qmte::testing {
namespace {

namespace fs = std::filesystem;
using namespace platform::process::test_support;
using platform::registry::hive_id;

// The registry path read in both the current-user and the local-machine hive.
constexpr std::wstring_view quillmark = L"Software\\Harlund\\Quillmark";

class ResolvePathsTest : public ::testing::Test {
 protected:
  // Every test starts with a data path in the current user's hive, an executable port script in
  // the program folder, and the database path pointing at a folder.
  ResolvePathsTest() {
    registry_scope::put_text(hive_id::current_user, quillmark, L"QMDataPath", L"/srv/qmdata");
    write_file(program_ / "port", "#!/bin/sh\n", executable);
    settings_.program_folder = program_.path();
    settings_.PortName = "port";
    settings_.QuillmarkAppPath = database_.path();
  }

  // Runs ResolvePaths and returns the text of the exception it throws.
  std::wstring refused() {
    return refusal([&] { ResolvePaths(settings_); });
  }

  // logs_ is declared first, so it is constructed before and destroyed after the other members and
  // sees all their log lines.
  log_lines logs_;
  shipped_resources resources_;
  registry_scope registry_;
  temp_folder program_;
  temp_folder database_;
  ProgramSettings settings_;
};

TEST_F(ResolvePathsTest, DatabaseFolderAndWorkgroup) {
  fs::create_directory(database_ / "wg");
  struct test_case {
    fs::path app_path;
    fs::path systemdb;
    fs::path front_end;
    fs::path workgroup;
  };
  // A folder path gets the default front-end file and a system.mdw inside it. The folder "wg",
  // created above, gets system.mdw appended. A relative file name is taken next to the database,
  // and an absolute path is kept as it is.
  const test_case cases[] = {
      {database_.path(), {}, database_ / "Quillmark.mde", database_ / "system.mdw"},
      {database_ / "Other.mde", "wg", database_ / "Other.mde", database_ / "wg" / "system.mdw"},
      {database_ / "Other.mde", "own.mdw", database_ / "Other.mde", database_ / "own.mdw"},
      {database_ / "Other.mde", "/elsewhere/sys.mdw", database_ / "Other.mde", "/elsewhere/sys.mdw"},
  };
  for (const test_case& c : cases) {
    settings_.QuillmarkAppPath = c.app_path;
    settings_.QuillmarkSystemdb = c.systemdb;
    ResolvePaths(settings_);
    EXPECT_EQ(settings_.QuillmarkAppPath, c.front_end);
    EXPECT_EQ(settings_.QuillmarkSystemdb, c.workgroup);
  }
}

TEST_F(ResolvePathsTest, PortApplicationFromTheProgramFolderOrThePath) {
  // A bare name found in the program folder is replaced by its full path, and the chosen path is
  // logged.
  ResolvePaths(settings_);
  EXPECT_EQ(settings_.PortName, (program_ / "port").string());
  EXPECT_TRUE(logs_.app_has("Use PortName: " + (program_ / "port").string()));

  temp_folder on_path;
  write_file(on_path / "exporter", "#!/bin/sh\n", executable);
  // environment_variable sets PATH only for this scope. A bare name missing from the program
  // folder is then searched for on PATH.
  environment_variable path("PATH", on_path.path().string());
  settings_.PortName = "exporter";
  ResolvePaths(settings_);
  EXPECT_EQ(settings_.PortName, (on_path / "exporter").string());

  fs::create_directory(program_ / "sub");
  write_file(program_ / "sub" / "nested", "#!/bin/sh\n", executable);
  // A relative name containing a folder resolves against the program folder.
  settings_.PortName = "sub/nested";
  ResolvePaths(settings_);
  EXPECT_EQ(settings_.PortName, (program_ / "sub" / "nested").string());
}

TEST_F(ResolvePathsTest, APortApplicationInTheCurrentFolderIsNotStarted) {
  temp_folder elsewhere;
  write_file(elsewhere / "planted", "#!/bin/sh\n", executable);
  // The script exists only in the current folder, and PATH points nowhere. The lookup ignores the
  // current folder, so the run is refused and the failure is logged with code 2.
  current_folder inside(elsewhere.path());
  environment_variable path("PATH", "/nonexistent-folder");
  settings_.PortName = "planted";
  EXPECT_EQ(refused(), L"The application \"planted\" named by the parameter \"PortName\" was not found.");
  EXPECT_TRUE(logs_.app_has("planted application was not found. Error: 2"));
}

TEST_F(ResolvePathsTest, WithoutPortName) {
  // An empty port name is refused before any search.
  settings_.PortName.clear();
  EXPECT_EQ(refused(), L"No application defined for parameter \"PortName\"");
  EXPECT_TRUE(logs_.app_has("Error: Port name application was not defined."));
}

TEST_F(ResolvePathsTest, QuillmarkDataPathFromTheUserOrTheMachine) {
  platform::registry::key_handle key;
  ASSERT_EQ(platform::registry::open_key(hive_id::current_user, quillmark, platform::registry::KEY_ALL_ACCESS, key),
            0u);
  // Deletes the value the fixture wrote, so neither hive has a data path.
  ASSERT_EQ(platform::registry::delete_value(key, L"QMDataPath"), 0u);
  EXPECT_EQ(refused(), L"Cannot find QMData. Use command line to specify it");
  EXPECT_TRUE(logs_.app_has("Error: Can't find QM Data: "));

  // A value under the local machine is enough when the current user has none.
  registry_scope::put_text(hive_id::local_machine, quillmark, L"QMDataPath", L"/srv/qmdata");
  EXPECT_NO_THROW(ResolvePaths(settings_));
}

TEST_F(ResolvePathsTest, StartModeDefaultsToAllGroupsAndIsUpperCase) {
  // An empty start mode becomes "TLM", and a given mode is upper-cased: "lm" becomes "LM".
  ResolvePaths(settings_);
  EXPECT_EQ(settings_.StartMode, "TLM");
  settings_.StartMode = "lm";
  ResolvePaths(settings_);
  EXPECT_EQ(settings_.StartMode, "LM");
}

TEST(ProgramSettingsTest, DatabaseLocationFromTheRegistry) {
  log_lines logs;
  registry_scope registry;
  // The constructor reads the database location itself. With no value in either hive it leaves the
  // path empty and logs a warning.
  EXPECT_EQ(ProgramSettings().QuillmarkAppPath, fs::path());
  EXPECT_TRUE(logs.app_has("Warning: cannot read registry key or value at Software\\Harlund\\Quillmark\\QMAppPath"));

  // The machine's value serves when the user has none.
  registry_scope::put_text(hive_id::local_machine, quillmark, L"QMAppPath", L"C:\\Quillmark\\Quillmark.mde");
  // Backslashes in the registry value become forward slashes in the path.
  EXPECT_EQ(ProgramSettings().QuillmarkAppPath, fs::path("C:/Quillmark/Quillmark.mde"));
  registry_scope::put_text(hive_id::current_user, quillmark, L"QMAppPath", L"/home/anna/qm");
  EXPECT_EQ(ProgramSettings().QuillmarkAppPath, fs::path("/home/anna/qm"));
  // The value comes in the ANSI code page; the folder's name on the disk is UTF-8.
  registry_scope::put_text(hive_id::current_user, quillmark, L"QMAppPath",
                           L"/srv/Fr\u00E4ser/Gr\u00F6\u00DFe \u00D8 12/");
  EXPECT_EQ(ProgramSettings().QuillmarkAppPath, fs::path("/srv/Fr\xC3\xA4ser/Gr\xC3\xB6\xC3\x9F"
                                                         "e \xC3\x98 12/"));
}

}  // namespace
}  // namespace qmte::testing
