// A login is checked against a workgroup in every way the programs open the database: ADO with and
// without "jet oledb:system database", and DAO with or without the engine's SystemDB. Without a
// named workgroup the engine's default one holds: the registry's SystemDB, else system.mdw beside
// the database. A secured database opens only for logins of the workgroup that secures it.
#include <gtest/gtest.h>

#include <memory>

#include "platform/db/ado.h"
#include "platform/db/connection_string.h"
#include "platform/db/dao.h"
#include "platform/db/errors.h"
#include "platform/db/tests/test_database.h"
#include "platform/db/workgroup.h"
#include "platform/file/path_text.h"
#include "platform/registry/registry.h"
#include "platform/registry/store.h"

namespace platform::db {
namespace {

namespace fs = std::filesystem;
using testing::temp_folder;

// DAO sets the engine's SystemDB to the named path. That path is empty when the case names no
// workgroup.
enum class way { ado_naming_workgroup, ado_without_workgroup, dao };
// Which workgroup file the program names, or the registry's SystemDB names.
enum class workgroup { none, beside, other, missing };
// A front_end case secures the back-end as well (see the setup loop). A back_end case secures only
// the back-end.
enum class secured { no, front_end, back_end };
// Turned into a per-way code by expected_code and compared with what open returns.
enum class outcome { opens, wrong_login, no_permission, workgroup_missing };

struct test_case {
  const char* what;
  secured secured_files;
  // A nullptr does not set a password. Instead, the workgroup file beside the database is deleted
  // once the files are secured.
  const wchar_t* admin_password;  // Admin's password in system.mdw beside the database
  way opened;
  workgroup named;
  workgroup system_db;  // the engine's registry setting
  const wchar_t* user;
  const wchar_t* password;
  outcome expected;
};

// The code each face gives for an outcome: the provider's HRESULT for ADO, Jet's number for DAO.
std::uint32_t expected_code(outcome expected, way opened) {
  const bool ado = opened != way::dao;
  switch (expected) {
    case outcome::opens: return 0;
    case outcome::wrong_login: return ado ? 0x80040E4Du : 3029;
    case outcome::no_permission: return ado ? 0x80040E09u : 3033;
    case outcome::workgroup_missing: return ado ? 0x80004005u : 3028;
  }
  // Not reached for the four outcomes. 1 equals none of the codes used here, so a case with a new
  // outcome but no code would fail.
  return 1;
}

// Each test gets a fresh temporary folder and registry store, because gtest builds the fixture
// anew for every test.
class SecuredDatabase : public ::testing::Test {
 protected:
  // Turns a case's choice into a path. none gives an empty path, beside gives the file built with
  // the database, other gives the test's second workgroup, and missing gives a path whose folder
  // is never created.
  fs::path workgroup_file(workgroup which, const testing::test_files& files) const {
    switch (which) {
      case workgroup::none: return {};
      case workgroup::beside: return files.workgroup;
      case workgroup::other: return other_workgroup_;
      case workgroup::missing: return folder_ / "missing" / "system.mdw";
    }
    return {};
  }

  // Opens as the case says; 0 when the database opened, else the code of the failure.
  std::uint32_t open(const test_case& c, const testing::test_files& files) const {
    // Worked out once. DAO uses it as SystemDB, and only ado_naming_workgroup puts it into the
    // connection string, so ado_without_workgroup ignores it.
    const fs::path named = workgroup_file(c.named, files);
    try {
      if (c.opened == way::dao) {
        dao::DBEngine engine;
        engine.PutSystemDB(named);
        engine.PutDefaultUser(c.user);
        engine.PutDefaultPassword(c.password);
        engine.OpenDatabase(files.front_end);
      } else {
        std::wstring text = L"Provider=Microsoft.Jet.OLEDB.4.0;Data Source=" +
                            quote_connection_value(file::path_to_text(files.front_end));
        if (c.opened == way::ado_naming_workgroup)
          text += L";jet oledb:system database=" + quote_connection_value(file::path_to_text(named));
        // The user and password go to Open separately, not into the connection string.
        ado::Connection::create()->Open(text, c.user, c.password, 0);
      }
      // No call threw, which expected_code gives as 0 for opens.
      return 0;
    } catch (const _com_error& e) {
      // DAO failures are compared by the Jet number taken from the error and ADO failures by the
      // raw HRESULT, matching the two codes per outcome in expected_code.
      return c.opened == way::dao ? static_cast<std::uint32_t>(dao_error_number(e))
                                  : static_cast<std::uint32_t>(e.Error());
    }
  }

  // Writes the path as the SystemDB string under the engine's settings key in the local-machine
  // hive. An empty path is written as an empty string. A failed ASSERT returns only from this
  // helper, so the calling case still runs.
  void set_system_db(const fs::path& workgroup_file) {
    registry::key_handle key;
    ASSERT_EQ(
        registry::create_key(registry::hive_id::local_machine, engine_settings_key, registry::KEY_ALL_ACCESS, key), 0u);
    ASSERT_EQ(registry::set_value(key, system_db_value, registry::REG_SZ,
                                  registry::string_data(file::path_to_text(workgroup_file))),
              0u);
  }

  temp_folder temporary_;
  // Members are initialised in declaration order, so this must follow temporary_. Moved above it,
  // it would read the path of a folder not yet made.
  fs::path folder_ = temporary_.path();
  // Only a path. Tests that need the file create its folder and workgroup themselves.
  fs::path other_workgroup_ = folder_ / "other" / "system.mdw";
  // A fresh in-memory store per test, so a SystemDB written by one test is not seen by the next.
  registry::store_override registry_{std::make_shared<registry::memory_store>()};
};

TEST_F(SecuredDatabase, EveryWayOfOpeningChecksTheLoginAgainstAWorkgroup) {
  // Made once and shared by all cases. Its Admin has no password, but it secures none of the
  // files.
  fs::create_directories(other_workgroup_.parent_path());
  create_workgroup(other_workgroup_);  // Admin without a password, but another workgroup
  using enum way;
  using enum workgroup;
  using enum outcome;
  const test_case cases[] = {
      // An unsecured database, as the demo's: any workgroup, its login checked.
      {"unsecured, named workgroup", secured::no, L"", ado_naming_workgroup, beside, none, L"", L"", opens},
      {"unsecured, default beside", secured::no, L"", ado_without_workgroup, none, none, L"", L"", opens},
      {"unsecured, another workgroup", secured::no, L"", dao, other, none, L"admin", L"", opens},
      {"unsecured, no workgroup at all", secured::no, nullptr, dao, none, none, L"admin", L"", opens},
      {"unsecured, default gives Admin a password", secured::no, L"Adm1n", dao, none, none, L"admin", L"", wrong_login},
      {"unsecured, default gives Admin a password (ADO)", secured::no, L"Adm1n", ado_without_workgroup, none, none, L"",
       L"", wrong_login},
      {"unsecured, the right password", secured::no, L"Adm1n", dao, none, none, L"admin", L"Adm1n", opens},
      // Secured by the workgroup beside it.
      {"secured, its workgroup named", secured::front_end, L"Adm1n", ado_naming_workgroup, beside, none, L"Admin",
       L"Adm1n", opens},
      {"secured, its workgroup named, wrong password", secured::front_end, L"Adm1n", ado_naming_workgroup, beside, none,
       L"Admin", L"", wrong_login},
      {"secured, another workgroup named", secured::front_end, L"", ado_naming_workgroup, other, none, L"Admin", L"",
       no_permission},
      {"secured, another workgroup in DAO", secured::front_end, L"", dao, other, none, L"admin", L"", no_permission},
      {"secured, default beside", secured::front_end, L"Adm1n", ado_without_workgroup, none, none, L"", L"Adm1n",
       opens},
      {"secured, default beside, wrong password", secured::front_end, L"Adm1n", dao, none, none, L"admin", L"",
       wrong_login},
      {"secured, default set to another workgroup", secured::front_end, L"", ado_without_workgroup, none, other, L"",
       L"", no_permission},
      {"secured, default set to its own workgroup", secured::front_end, L"Adm1n", dao, none, beside, L"anna",
       L"S3cret'x", opens},
      {"secured, default set to a missing file", secured::front_end, L"", dao, none, missing, L"admin", L"",
       workgroup_missing},
      {"secured, its workgroup file gone", secured::front_end, nullptr, dao, none, none, L"admin", L"", no_permission},
      {"secured back-end behind an unsecured front-end", secured::back_end, L"", ado_naming_workgroup, other, none,
       L"Admin", L"", no_permission},
      {"secured back-end, its workgroup", secured::back_end, L"", dao, none, none, L"admin", L"", opens},
  };
  int number = 0;
  for (const test_case& c : cases) {
    // Each case builds its own files in a numbered subfolder, case1, case2 and so on, so securing
    // or deleting files in one case leaves the others alone.
    const fs::path folder = folder_ / ("case" + std::to_string(++number));
    fs::create_directories(folder);
    const testing::test_files files = testing::build_test_database(folder);
    // The order matters. Admin's password is set before securing, and securing needs the workgroup
    // file. Only afterwards is the file removed for the nullptr cases.
    if (c.admin_password) set_workgroup_user(files.workgroup, L"Admin", c.admin_password);
    if (c.secured_files == secured::front_end) secure_database(files.front_end, files.workgroup);
    if (c.secured_files != secured::no) secure_database(files.back_end, files.workgroup);
    if (!c.admin_password) fs::remove(files.workgroup);
    // Called for every case, even with an empty path, so each case overwrites the setting left by
    // the one before. An empty setting counts as none (see the last test).
    set_system_db(workgroup_file(c.system_db, files));
    // For example, "secured, another workgroup named" expects expected_code(no_permission,
    // ado_naming_workgroup), which is 0x80040E09.
    EXPECT_EQ(open(c, files), expected_code(c.expected, c.opened)) << c.what;
  }
}

// The DAO refusal must quote the front-end's full path, as path_to_text writes it, inside the
// fixed permission message.
TEST_F(SecuredDatabase, TheRefusalNamesTheFileInJetsWords) {
  const testing::test_files files = testing::build_test_database(folder_);
  secure_database(files.front_end, files.workgroup);
  fs::create_directories(other_workgroup_.parent_path());
  create_workgroup(other_workgroup_);
  dao::DBEngine engine;
  // The engine names the second workgroup, not the one that secured the front-end.
  engine.PutSystemDB(other_workgroup_);
  try {
    engine.OpenDatabase(files.front_end);
    FAIL() << "a login of another workgroup opened a secured database";
  } catch (const _com_error& e) {
    EXPECT_EQ(e.Description(), L"You do not have the necessary permissions to use the '" +
                                   file::path_to_text(files.front_end) +
                                   L"' object. Have your system administrator or the person who created this object "
                                   L"establish the appropriate permissions for you.");
  }
}

// Checks the order that default_workgroup follows. With no setting and no file beside the
// database, it gives an empty path. A system.mdw beside the database comes next. A non-empty
// registry setting wins even when its file is missing, and an empty setting falls back to the file
// beside.
TEST_F(SecuredDatabase, TheDefaultWorkgroupIsTheRegistrySettingElseTheFileBesideTheDatabase) {
  // The database file is never created; only its folder is consulted.
  const fs::path database = folder_ / "Quillmark.mde";
  EXPECT_EQ(default_workgroup(database), fs::path()) << "nothing beside it: the built-in workgroup";
  create_workgroup(folder_ / "system.mdw");
  EXPECT_EQ(default_workgroup(database), folder_ / "system.mdw");
  set_system_db("/srv/wg/system.mdw");
  EXPECT_EQ(default_workgroup(database), fs::path("/srv/wg/system.mdw")) << "the setting wins, even when missing";
  set_system_db("");
  EXPECT_EQ(default_workgroup(database), folder_ / "system.mdw") << "an empty setting sets nothing";
}

}  // namespace
}  // namespace platform::db
