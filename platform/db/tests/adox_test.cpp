// The catalogue of a front-end: its linked tables with their link properties, and their data read
// through the front-end.
#include "platform/db/adox.h"

#include <gtest/gtest.h>

#include "platform/db/tests/test_database.h"

namespace platform::adox {
namespace {

// build_test_database is given a link type, and the catalogue reports it back as qmdata's Type.
// The front-end's own table reads as TABLE and the link registry reads as SYSTEM TABLE.
TEST(Adox, ListsLinkedTablesWithTheirLinkProperties) {
  db::testing::temp_folder folder;
  const auto files = db::testing::build_test_database(folder.path(), L"PASS-THROUGH");
  auto connection = ado::Connection::create();
  connection->Open(db::testing::connection_string(files));
  auto catalog = Catalog::create();
  catalog->PutActiveConnection(connection);
  auto tables = catalog->GetTables();
  auto qmdata = tables->GetItem(L"qmdata");
  EXPECT_EQ(qmdata->Type(), L"PASS-THROUGH");
  // The value is read as text. The test needs only its Data Source key, because the back-end
  // connection further down opens with this same string.
  const std::wstring provider = qmdata->GetProperties()->GetItem(L"Jet OLEDB:Link Provider String")->GetValue().text();
  EXPECT_NE(provider.find(L"Data Source="), std::wstring::npos);
  EXPECT_EQ(tables->GetItem(L"Quillmark")->Type(), L"TABLE");
  EXPECT_EQ(tables->GetItem(L"MSysLinkedTables")->Type(), L"SYSTEM TABLE");
  // A table of the front-end itself still has the link property, with an empty string as its value
  // instead of having no such property.
  EXPECT_EQ(tables->GetItem(L"Quillmark")->GetProperties()->GetItem(L"Jet OLEDB:Link Provider String")->GetValue(),
            _variant_t(L""));
  // An unknown table name throws rather than returning nothing; FAIL() is reached only if GetItem
  // returns normally.
  try {
    tables->GetItem(L"NoSuchTable");
    FAIL();
  } catch (const _com_error& e) {
    EXPECT_EQ(static_cast<std::uint32_t>(e.Error()), 0x800A0CC1u);
  }
  // The back-end that the provider string names opens on a connection of its own.
  auto back_end = ado::Connection::create();
  // The back-end opens from the provider string alone, with an empty user and password.
  back_end->Open(provider, L"", L"");
  auto rs = ado::Recordset::create();
  // Reads the back-end's own QMData table directly, not through the link, and expects MainVersion
  // 4.
  rs->Open(L"SELECT [MainVersion], [Version] FROM [QMData]", back_end);
  EXPECT_EQ(rs->GetFields()->GetItem(L"MainVersion")->GetValue().to_uint(), 4u);
}

// A linked table is queried as if it were local: the subquery counts Tools through the front-end
// connection, beside a column of the front-end's own Quillmark table.
TEST(Adox, LinkedTablesAnswerThroughTheFrontEnd) {
  db::testing::temp_folder folder;
  const auto files = db::testing::build_test_database(folder.path(), L"LINK");
  auto connection = ado::Connection::create();
  connection->Open(db::testing::connection_string(files));
  auto catalog = Catalog::create();
  catalog->PutActiveConnection(connection);
  EXPECT_EQ(catalog->GetTables()->GetItem(L"Tools")->Type(), L"LINK");
  auto rs = ado::Recordset::create();
  rs->Open(L"SELECT Quillmark.MainVersion, (SELECT Count(*) FROM Tools) AS ToolCount FROM Quillmark", connection);
  // The count of the three tools is expected as a four-byte integer variant.
  EXPECT_EQ(rs->GetFields()->GetItem(L"ToolCount")->GetValue(), _variant_t::of_i4(3));
}

}  // namespace
}  // namespace platform::adox
