// The export program's database connection: front-end and back-end through an ordinary or a
// pass-through link, the workgroup login kept out of the log, record sets and version numbers.
#include "export/frame/db_connection.h"

#include <gtest/gtest.h>

#include <optional>

#include "data/quillmark/quillmark_builder.h"
#include "export/frame/db_version.h"
#include "export/frame/frame_messages.h"
#include "export/frame/tests/frame_fixture.h"
#include "platform/db/field_values.h"
#include "platform/db/workgroup.h"
#include "platform/file/path_text.h"
#include "platform/text/text.h"

namespace qmesprit {
namespace {

namespace fs = std::filesystem;
using platform::_variant_t;

// The demo database in the test's folder, and settings that name it.
class DbTest : public testing::frame_test {
 protected:
  // Builds the demo database into a new subfolder of the test's folder and points the settings at
  // its front-end and workgroup file. The folder name lets one test build one database per link
  // kind, or put a quote and a semicolon into the path.
  void build(const data::build_options& options = {}, const std::string& folder_name = "db") {
    files_ = data::build_quillmark(make_folder(folder_name), options);
    settings_.database_path = files_.front_end;
    settings_.workgroup_path = files_.workgroup;
  }
  // The log must never show the secret.
  void expect_not_logged(std::string_view secret) const {
    // Each logged message is searched for the secret as a substring. A message that contains it is
    // shown with the failure.
    for (const auto& message : logged()) EXPECT_EQ(message.find(secret), std::string::npos) << message;
  }
  // Opens a connection of its own, so the statement reaches the front-end before the test opens
  // the connection it checks.
  void execute_on_front_end(std::wstring_view sql) {
    db_connection other;
    connect_database(other, settings_);
    other.frontend->Execute(sql);
  }

  // settings_ is both the input of connect_database and where it writes the front-end and back-end
  // version texts.
  data::quillmark_files files_;
  app_settings settings_;
};

// With ordinary links the back-end's tables are reached through the front-end. One connection then
// serves both, and no direct connection is logged.
TEST_F(DbTest, LinkedBackEndSharesTheFrontEndConnection) {
  build();
  db_connection db;
  connect_database(db, settings_);
  EXPECT_EQ(db.backend, db.frontend);
  EXPECT_EQ(settings_.frontend_version, L"5.12");
  EXPECT_EQ(settings_.backend_version, L"5.12");
  EXPECT_TRUE(logged_line_starting("[app] Connection string: Provider=Microsoft.Jet.OLEDB.4.0;Data Source='" +
                                   files_.front_end.string() + "';jet oledb:system database='" +
                                   files_.workgroup.string() + "'"));
  // The version is read with a logged SELECT, and both versions come out as "5.12".
  EXPECT_TRUE(logged_line_starting("[DEBUG] Select: SELECT [MainVersion], [Version] FROM [QMData]"));
  EXPECT_FALSE(logged_line_starting("[app] Connecting directly to: "));
}

// With a pass-through link the back-end gets a connection of its own. Its password is passed in
// the extra provider keys and must never reach the log.
TEST_F(DbTest, PassThroughLinkOpensTheBackEndOnItsOwnWithoutShowingItsPassword) {
  data::build_options options;
  options.links = data::link_kind::pass_through;
  options.extra_provider_keys = L";Jet OLEDB:Database Password=hunter2";
  build(options);
  db_connection db;
  connect_database(db, settings_);
  EXPECT_NE(db.backend, db.frontend);
  EXPECT_EQ(db.backend->State(), platform::ado::adStateOpen);
  EXPECT_TRUE(logged_line_starting("[app] Connecting directly to: Provider=Microsoft.Jet.OLEDB.4.0;Data Source='" +
                                   files_.back_end.string() + "'"));
  expect_not_logged("hunter2");

  // The back-end's version comes over the second connection.
  db.backend->Execute(L"UPDATE QMData SET MainVersion = 4, Version = 5");
  app_settings again;
  again.database_path = settings_.database_path;
  again.workgroup_path = settings_.workgroup_path;
  db_connection second;
  connect_database(second, again);
  EXPECT_EQ(again.backend_version, L"4.5");
  EXPECT_EQ(again.frontend_version, L"5.12");
}

TEST_F(DbTest, ASecondBackEndConnectionReachesTheSameDataAndLogsNothing) {
  // For both link kinds, connect_backend_again gives a new connection and adds no log line. Its
  // write is seen through the first connection: Version 99 reads back as "5.99".
  for (const auto links : {data::link_kind::link, data::link_kind::pass_through}) {
    data::build_options options;
    options.links = links;
    build(options, links == data::link_kind::link ? "linked" : "pass-through");
    db_connection db;
    connect_database(db, settings_);
    const std::size_t lines = logged().size();
    const platform::ado::ConnectionPtr again = connect_backend_again(db, settings_);
    EXPECT_EQ(logged().size(), lines);
    EXPECT_NE(again, db.backend);
    again->Execute(L"UPDATE QMData SET Version = 99");
    EXPECT_EQ(read_db_version(db.backend, L"QMData"), L"5.99");
  }
}

TEST_F(DbTest, LoginWithWorkgroupUserAndPassword) {
  build();
  // The workgroup password is set as wide text with an umlaut but given as UTF-8 bytes, so the
  // login only succeeds if connect_database converts the text.
  platform::db::set_workgroup_user(files_.workgroup, L"Planer", L"geheim-\u00e4");
  settings_.user_name = "Planer";
  settings_.password = "geheim-\xC3\xA4";  // UTF-8, as the command line gives it
  db_connection db;
  connect_database(db, settings_);
  EXPECT_EQ(db.frontend->State(), platform::ado::adStateOpen);

  settings_.password = "wrong";
  db_connection refused;
  try {
    connect_database(refused, settings_);
    // Reached only when no exception is thrown.
    ADD_FAILURE() << "a wrong password opened the database";
  } catch (const platform::_com_error& failure) {
    // A refused login surfaces as a _com_error carrying this HRESULT.
    EXPECT_EQ(static_cast<std::uint32_t>(failure.Error()), 0x80040E4Du);
  }
  // Neither the right password nor the wrong one may appear in any log line.
  expect_not_logged("geheim");
  expect_not_logged("wrong");
}

// A missing database folder fails with the engine's text and names the folder the setting gives;
// a failure in a folder that is there keeps the engine's text alone.
TEST_F(DbTest, AMissingDatabaseFolderIsNamedAfterTheEnginesText) {
  build();
  // The missing folder's name has a non-ASCII character written as UTF-8 bytes, so the named path
  // must convert back to the same text.
  const fs::path missing = folder() / "nicht da" / "Fr\xC3\xA4ser";
  struct test_case {
    const char* what;
    fs::path database, workgroup;
    std::string password;
    std::wstring engine_text;
    std::optional<fs::path> named;  // the folder the failure names
  };
  // In the first case the setting ends in a separator, and the named folder keeps it. In the
  // second the setting names a file, and the folder named is its parent. In the last two cases the
  // folder exists, so only the engine's text is expected.
  const test_case cases[] = {
      {"the setting names the missing folder", missing / "", missing, "", L"The workgroup information file is missing",
       missing / ""},
      {"the setting names the database file in it", missing / "Quillmark.mde", missing / "system.mdw", "",
       L"The workgroup information file is missing", missing},
      {"the database file missing from its folder", files_.front_end.parent_path() / "Other.mde", files_.workgroup, "",
       L"Could not find file", std::nullopt},
      {"a wrong password", files_.front_end, files_.workgroup, "wrong", L"Not a valid account name or password",
       std::nullopt},
  };
  for (const test_case& c : cases) {
    SCOPED_TRACE(c.what);
    settings_.database_path = c.database;
    settings_.workgroup_path = c.workgroup;
    settings_.password = c.password;
    db_connection db;
    std::wstring text;
    // A bare _com_error is allowed only where no folder is to be named, and failure_text turns it
    // into text. Naming a folder comes as an iwexception whose text adds a paragraph after the
    // engine's.
    try {
      connect_database(db, settings_);
      ADD_FAILURE() << "the database opened";
    } catch (const platform::_com_error&) {
      EXPECT_FALSE(c.named);
      text = failure_text(std::current_exception());
    } catch (const ucl::errors::iwexception& failure) {
      text = failure.wwhat();
    }
    const std::string shown = platform::text::wide_to_utf8(text);
    EXPECT_NE(text.find(c.engine_text), std::wstring::npos) << shown;
    if (c.named) {
      EXPECT_TRUE(text.ends_with(L"\n\nThe database directory (QuillmarkAppPath or QMAppPath) '" +
                                 platform::file::path_to_text(*c.named) + L"' does not exist."))
          << shown;
    } else {
      EXPECT_EQ(text.find(L"database directory"), std::wstring::npos) << shown;
    }
  }
}

TEST_F(DbTest, PathsWithQuotesAndSemicolonsAreQuoted) {
  // In the single-quoted Data Source the apostrophe is doubled, e.g. it''s;here. The semicolon
  // stays inside the quotes, and the database still opens and gives its version.
  build({}, "it's;here");
  db_connection db;
  connect_database(db, settings_);
  EXPECT_EQ(settings_.backend_version, L"5.12");
  EXPECT_TRUE(logged_line_starting("[app] Connection string: Provider=Microsoft.Jet.OLEDB.4.0;Data Source='" +
                                   (folder() / "it''s;here" / "Quillmark.mde").string() + "'"));
}

TEST_F(DbTest, EmptyWorkgroupGivesAnEmptyQuotedValue) {
  // No database is built: build_connection_string only formats. An empty workgroup path still
  // writes the key with an empty quoted value.
  settings_.database_path = "/db/Quillmark.mde";
  EXPECT_EQ(build_connection_string(settings_),
            "Provider=Microsoft.Jet.OLEDB.4.0;Data Source='/db/Quillmark.mde';jet oledb:system database=''");
}

// With every row of the Quillmark table deleted, connect_database throws instead of returning.
TEST_F(DbTest, VersionTableWithoutRowsFailsTheConnection) {
  build();
  execute_on_front_end(L"DELETE FROM Quillmark");
  db_connection db;
  EXPECT_THROW(connect_database(db, settings_), platform::_com_error);
}

TEST_F(DbTest, RecordSetsReadForwardWithBoundValues) {
  build();
  db_connection db;
  connect_database(db, settings_);
  // The bound 1001 fills the placeholder and excludes the first tool, so the first record is 1002.
  // The field is then found under the lower-case name "nr".
  auto tools = open_recordset(L"SELECT Nr FROM Tools WHERE Nr > ? ORDER BY Nr", db.backend, {_variant_t(1001)});
  ASSERT_FALSE(tools->IsEOF());
  EXPECT_EQ(platform::ado::value_or_empty(*tools->GetFields(), L"nr").to_int(), 1002);
  EXPECT_EQ(tools->CursorType(), platform::ado::adOpenForwardOnly);
  EXPECT_EQ(tools->LockType(), platform::ado::adLockReadOnly);
  EXPECT_THROW(open_recordset(L"SELECT Nr FROM NoSuchTable", db.backend), platform::_com_error);
  // An unknown table and a null connection both throw _com_error.
  EXPECT_THROW(open_recordset(L"SELECT 1", nullptr), platform::_com_error);
}

TEST(DbVersion, NumbersAreComparedNotTexts) {
  EXPECT_EQ(parse_db_version(L"5.12"), (db_version{5, 12}));
  // Rejected texts: empty, a single part, an empty part on either side, a letter, a sign, three
  // parts, and a main number too large to hold.
  for (std::wstring_view text : {L"", L"5", L"5.", L".5", L"5.x", L"-4.5", L"5.1.2", L"99999999999.1"})
    EXPECT_FALSE(parse_db_version(text).has_value()) << text.size();
  struct test_case {
    const wchar_t* text;
    db_version minimum;
    bool at_least;
  };
  // The comparison is by numbers, not text. "5.12" is at least 5.9 because 12 > 9, though "5.12"
  // sorts before "5.9" as text. "10.0" beats 4.5 although '1' < '4'. Equal versions count as at
  // least. Empty text meets no minimum.
  const test_case cases[] = {
      {L"5.12", {5, 9}, true}, {L"10.0", {4, 5}, true},  {L"4.5", {4, 5}, true},
      {L"4.4", {4, 5}, false}, {L"5.9", {5, 12}, false}, {L"", {4, 5}, false},
  };
  for (const test_case& c : cases) EXPECT_EQ(version_at_least(c.text, c.minimum), c.at_least) << c.text;
}

}  // namespace
}  // namespace qmesprit
