// The connection of the export program: the front-end, the link to the data back-end and the two
// version tables, with an ordinary link and with a pass-through link.
#include <set>
#include <string>

#include "data/quillmark/tests/quillmark_fixture.h"
#include "platform/db/adox.h"
#include "platform/db/dao.h"
#include "platform/testing/temp_folder.h"

namespace data::testing {
namespace {

using namespace platform;

// Reads a version table as the export program does: "%1%.%2%" of MainVersion and Version.
std::wstring version(const ado::ConnectionPtr& connection, const std::wstring& table) {
  auto rs = ado::Recordset::create();
  rs->Open(L"SELECT [MainVersion], [Version] FROM [" + table + L"]", connection, ado::adOpenForwardOnly,
           ado::adLockReadOnly, ado::adCmdText);
  auto fields = rs->GetFields();
  return std::to_wstring(fields->GetItem(L"MainVersion")->GetValue().to_uint()) + L"." +
         std::to_wstring(fields->GetItem(L"Version")->GetValue().to_uint());
}

class LinkedDemo : public demo_database {};

TEST_F(LinkedDemo, OneConnectionAnswersForFrontEndAndBackEnd) {
  auto front_end = connect();
  auto catalog = adox::Catalog::create();
  catalog->PutActiveConnection(front_end);
  auto table = catalog->GetTables()->GetItem(L"QMData");
  EXPECT_EQ(table->Type(), L"LINK");
  EXPECT_EQ(version(front_end, L"Quillmark"), L"5.12");
  EXPECT_EQ(version(front_end, L"QMData"), L"5.12");
  EXPECT_EQ(rows(front_end, L"SELECT Nr FROM Tools", {L"Nr"}).size(), 9u);
}

class PassThroughDemo : public demo_database {
 protected:
  PassThroughDemo() : demo_database(link_kind::pass_through) {}
};

// What the builder opened to link the back-end it has closed again: no write-ahead log is left.
TEST(BuiltDemo, TheFolderHoldsTheThreeFilesAlone) {
  for (const link_kind links : {link_kind::link, link_kind::pass_through}) {
    platform::test_support::temp_folder folder;
    build_options options;
    options.links = links;
    build_quillmark(folder.path(), options);
    EXPECT_EQ(platform::test_support::names_in(folder.path()),
              (std::set<std::string>{"QMData.mdb", "Quillmark.mde", "system.mdw"}))
        << (links == link_kind::link ? "link" : "pass-through");
  }
}

// Every start of a program reads the front-end; a reader makes no file beside it, neither while it
// reads nor at its end. The back-end, which readers and writers share at the same time, keeps its
// write-ahead log.
TEST_F(LinkedDemo, AReaderOfTheFrontEndMakesNoFileBesideIt) {
  const auto reader = platform::dao::DBEngine().OpenDatabase(files_.front_end, false, true);
  EXPECT_EQ(reader->OpenRecordset(L"SELECT Nr FROM Tools", platform::dao::dbOpenSnapshot)->RecordCount(), 9);
  EXPECT_EQ(reader->OpenRecordset(L"SELECT Version FROM Quillmark", platform::dao::dbOpenSnapshot)->RecordCount(), 1);
  EXPECT_EQ(platform::test_support::names_in(folder_),
            (std::set<std::string>{"QMData.mdb", "QMData.mdb-shm", "QMData.mdb-wal", "Quillmark.mde", "system.mdw"}));
}

TEST_F(PassThroughDemo, TheLinkStringOpensTheBackEndWithoutLogin) {
  auto front_end = connect();
  auto catalog = adox::Catalog::create();
  catalog->PutActiveConnection(front_end);
  auto table = catalog->GetTables()->GetItem(L"QMData");
  ASSERT_EQ(table->Type(), L"PASS-THROUGH");
  const std::wstring link = table->GetProperties()->GetItem(L"Jet OLEDB:Link Provider String")->GetValue().to_text();
  auto back_end = ado::Connection::create();
  back_end->Open(link, L"", L"", 0);
  EXPECT_EQ(version(front_end, L"Quillmark"), L"5.12");
  EXPECT_EQ(version(back_end, L"QMData"), L"5.12");
  EXPECT_EQ(rows(back_end, L"SELECT Nr FROM Tools WHERE Nr = 2001", {L"Nr"}).size(), 1u);
}

TEST_F(LinkedDemo, WorkgroupHoldsAdminWithoutPassword) {
  auto connection = ado::Connection::create();
  try {
    connection->Open(connection_string(), L"Admin", L"guess", 0);
    FAIL() << "a wrong password opened the database";
  } catch (const _com_error& e) {
    EXPECT_EQ(static_cast<std::uint32_t>(e.Error()), 0x80040E4Du);
  }
  connection->Open(connection_string(), L"admin", L"", 0);
  EXPECT_EQ(connection->State(), ado::adStateOpen);
}

}  // namespace
}  // namespace data::testing
