// The ADO face of the database layer: reading forward, static and dynamic record sets, updates,
// transactions, reused statements, Jet types and Null, and the errors of failing calls.
#include "platform/db/ado.h"

#include <gtest/gtest.h>

#include "platform/db/connection_string.h"
#include "platform/db/database_file.h"
#include "platform/db/errors.h"
#include "platform/db/session.h"
#include "platform/db/sqlite_calls.h"
#include "platform/db/tests/test_database.h"
#include "platform/file/path_text.h"

namespace platform::ado {
namespace {

using db::testing::build_test_database;
using db::testing::temp_folder;

// Runs the action and returns the HRESULT of the _com_error it raised, as an unsigned code, or 0
// when it returned normally; any other exception leaves the test, so a wrong kind of failure is
// never mistaken for a code.
std::uint32_t code_of(const std::function<void()>& action) {
  try {
    action();
  } catch (const _com_error& e) {
    return static_cast<std::uint32_t>(e.Error());
  }
  return 0;
}

// Each test gets a freshly built database in its own temporary folder and a connection opened on
// it with no user or password; folder_ is declared before files_, so the folder exists when the
// files are built in it.
class AdoTest : public ::testing::Test {
 protected:
  AdoTest() : files_(build_test_database(folder_.path())) {
    connection_->Open(db::testing::connection_string(files_), L"", L"", 0);
  }
  // Every set opens as adCmdText, and the parameters are bound in order to the statement's ?
  // marks.
  RecordsetPtr open(const wchar_t* sql, CursorTypeEnum cursor = adOpenForwardOnly, LockTypeEnum lock = adLockReadOnly,
                    std::vector<_variant_t> parameters = {}) {
    auto rs = Recordset::create();
    rs->Open(sql, connection_, cursor, lock, adCmdText, std::move(parameters));
    return rs;
  }
  temp_folder folder_;
  db::testing::test_files files_;
  ConnectionPtr connection_ = Connection::create();
};

TEST_F(AdoTest, ForwardOnlyReadsFieldsByNameAndIndex) {
  // The alias replaces the qualified name as the field's Name, and the later lookups by "toolnr"
  // and "DESCRIPT" show that names match regardless of case.
  auto rs =
      open(L"SELECT [Tools].Nr AS [ToolNr], Tools.Descript, Tools.DMC, Tools.NonMetric FROM Tools ORDER BY Tools.Nr");
  auto fields = rs->GetFields();
  ASSERT_EQ(fields->Count(), 4);
  EXPECT_EQ(fields->GetItem(0L)->Name(), L"ToolNr");
  std::vector<std::int64_t> numbers;
  // fields is fetched once and still reads the current row after each MoveNext.
  for (; !rs->IsEOF(); rs->MoveNext()) numbers.push_back(fields->GetItem(L"toolnr")->GetValue().integer());
  EXPECT_EQ(numbers, (std::vector<std::int64_t>{1, 2, 3}));
  EXPECT_FALSE(rs->IsBOF());
  // A forward-only set knows neither its count nor its position: -1 and adPosUnknown.
  EXPECT_EQ(rs->RecordCount(), -1);
  EXPECT_EQ(rs->AbsolutePosition(), adPosUnknown);
  // Once at the end, MoveNext raises one code, and MovePrevious, which a forward-only set does not
  // allow, raises another.
  EXPECT_EQ(code_of([&] { rs->MoveNext(); }), 0x800A0BCDu);
  EXPECT_EQ(code_of([&] { rs->MovePrevious(); }), 0x800A0C93u);
  rs->MoveFirst();  // runs the query again
  EXPECT_EQ(fields->GetItem(L"DESCRIPT")->GetValue(), _variant_t(L"Drill D8"));
}

// A query that runs again reuses its compiled statement: it must come back reset, with the new
// values bound, and a set left half read must not keep a write waiting.
TEST_F(AdoTest, AReusedStatementStartsAfresh) {
  const wchar_t* query = L"SELECT Tools.Nr FROM Tools WHERE Tools.Nr >= ? ORDER BY Tools.Nr";
  {
    // Reads only the first row and then leaves its scope with the statement unfinished; the UPDATE
    // below runs after that statement has been given back.
    auto half_read = open(query, adOpenForwardOnly, adLockReadOnly, {_variant_t(1)});
    EXPECT_EQ(half_read->GetFields()->GetItem(0L)->GetValue().integer(), 1);
  }
  connection_->Execute(L"UPDATE Tools SET Descript = 'changed' WHERE Nr = 3");
  // The order 2, 3, 1 runs the same text three times with a different value each time; from 2 the
  // expected numbers are 2 and 3, so a value still bound from the previous run would show.
  for (const int from : {2, 3, 1}) {
    auto rs = open(query, adOpenForwardOnly, adLockReadOnly, {_variant_t(from)});
    std::vector<std::int64_t> numbers;
    for (; !rs->IsEOF(); rs->MoveNext()) numbers.push_back(rs->GetFields()->GetItem(0L)->GetValue().integer());
    std::vector<std::int64_t> expected;
    for (int nr = from; nr <= 3; ++nr) expected.push_back(nr);
    EXPECT_EQ(numbers, expected) << "from " << from;
  }
  // One ? and no value gives the same code as an unknown name, since bind reports too few values
  // that way.
  auto missing_value = Recordset::create();
  EXPECT_EQ(code_of([&] { missing_value->Open(query, connection_, adOpenForwardOnly, adLockReadOnly, adCmdText, {}); }),
            0x80040E10u);
}

TEST_F(AdoTest, ValuesKeepTheirJetTypesAndNullStaysNull) {
  // Row 1 is read through a static set, and each case pairs a column with the VARTYPE of its value
  // and the ADO type its field reports.
  auto rs = open(L"SELECT * FROM Tools WHERE Nr = ?", adOpenStatic, adLockReadOnly, {_variant_t(1)});
  auto f = rs->GetFields();
  // clang-format off
  struct test_case { const wchar_t* name; VARTYPE type; DataTypeEnum ado_type; };
  const test_case cases[] = {{L"Nr", VT_I4, adInteger},          {L"Descript", VT_BSTR, adVarWChar},
                        {L"NonMetric", VT_BOOL, adBoolean},  {L"DMC", VT_R8, adDouble},
                        {L"Teeth", VT_I2, adSmallInt},       {L"Coolent", VT_UI1, adUnsignedTinyInt},
                        {L"Price", VT_CY, adCurrency},       {L"Created", VT_DATE, adDate},
                        {L"Drawing", VT_BYTES, adLongVarBinary}, {L"Weight", VT_R4, adSingle}};
  // clang-format on
  for (const auto& c : cases) {
    EXPECT_EQ(f->GetItem(c.name)->GetValue().vt(), c.type) << c.name;
    EXPECT_EQ(f->GetItem(c.name)->Type(), c.ado_type) << c.name;
  }
  // A date reads as year-month-day followed by the time, and currency keeps only the digits it
  // needs.
  EXPECT_EQ(f->GetItem(L"Created")->GetValue().to_text(), L"2024-03-07 12:00:00");
  EXPECT_EQ(f->GetItem(L"Price")->GetValue().to_text(), L"12.5");
  // Row 2 has no Coolent value, so the Null must survive rather than read as 0.
  auto second = open(L"SELECT * FROM Tools WHERE Nr = 2");
  EXPECT_TRUE(second->GetFields()->GetItem(L"Coolent")->GetValue().is_null());
  EXPECT_EQ(second->GetFields()->GetItem(L"NonMetric")->GetValue(), _variant_t(true));
}

TEST_F(AdoTest, UnknownFieldsAndBadQueriesRaiseProviderErrors) {
  auto rs = open(L"SELECT Nr FROM Tools");
  try {
    rs->GetFields()->GetItem(L"NoSuchColumn");
    FAIL();
  } catch (const _com_error& e) {
    EXPECT_EQ(static_cast<std::uint32_t>(e.Error()), 0x800A0CC1u);
    EXPECT_EQ(e.Description().value_or(L""),
              L"Item cannot be found in the collection corresponding to the requested name or ordinal.");
  }
  // An unknown table has a code of its own, while an unknown column shares 0x80040E10 with a
  // missing parameter value.
  EXPECT_EQ(code_of([&] { open(L"SELECT Nr FROM NoTable"); }), 0x80040E37u);
  EXPECT_EQ(code_of([&] { open(L"SELECT Nope FROM Tools"); }), 0x80040E10u);
  // A misspelled name in brackets is unknown too, not read as the text of its name.
  EXPECT_EQ(code_of([&] { open(L"SELECT [Nope] FROM Tools"); }), 0x80040E10u);
  // Brackets around a name with a space quote it as a name, so it is reported as unknown rather
  // than taken as text.
  EXPECT_EQ(code_of([&] { open(L"SELECT Nr FROM Tools WHERE [Descript ion] = 'x'"); }), 0x80040E10u);
  // A misspelt keyword is a syntax error, with a code different again.
  EXPECT_EQ(code_of([&] { open(L"SELEC Nr FROM Tools"); }), 0x80040E14u);
  EXPECT_EQ(code_of([&] { open(L"SELECT Nr FROM Tools WHERE Nr = ?"); }), 0x80040E10u);
  // After Close the set has no rows to move through, and MoveNext is refused with its own code.
  EXPECT_EQ(code_of([&] {
              rs->Close();
              rs->MoveNext();
            }),
            0x800A0E78u);
}

// The engine's message is UTF-8; the error's description holds it as wide text, so a name beyond
// ASCII comes back to the user as it was written.
TEST_F(AdoTest, ANameBeyondAsciiComesBackInTheDescription) {
  try {
    open(L"SELECT Tools.Größe FROM Tools");
    FAIL() << "an unknown column was read";
  } catch (const _com_error& e) {
    EXPECT_EQ(static_cast<std::uint32_t>(e.Error()), 0x80040E10u);
    // The expected text ends in the name exactly as written in the query, with ß and ö intact.
    EXPECT_EQ(com::description_of(e), L"No value given for one or more required parameters. Unknown name: Tools.Größe");
  }
}

TEST_F(AdoTest, StaticSetsCountPositionAndFind) {
  // With a static cursor and optimistic locking the count is known at once, and positions run from
  // 1.
  auto rs = open(L"SELECT Nr, Descript FROM Tools ORDER BY Nr", adOpenStatic, adLockOptimistic);
  EXPECT_EQ(rs->RecordCount(), 3);
  rs->PutAbsolutePosition(3);
  EXPECT_EQ(rs->GetFields()->GetItem(L"Nr")->GetValue().integer(), 3);
  rs->MoveFirst();
  // Each Find searches from the current row, which is why MoveFirst comes before it; 'bor*' uses
  // Jet's * wildcard and matches row 3.
  rs->Find(L"Nr = 2");
  EXPECT_EQ(rs->AbsolutePosition(), 2);
  rs->MoveFirst();
  rs->Find(L"Descript LIKE 'bor*'");
  EXPECT_EQ(rs->AbsolutePosition(), 3);
  rs->MoveFirst();
  // No match leaves the set at its end, with adPosEOF as the position.
  rs->Find(L"Nr = 99");
  EXPECT_TRUE(rs->IsEOF());
  EXPECT_EQ(rs->AbsolutePosition(), adPosEOF);
  rs->MoveLast();
  // Searching backward from the last row finds row 1.
  rs->Find(L"Nr = 1", 0, adSearchBackward);
  EXPECT_EQ(rs->AbsolutePosition(), 1);
  // There are three rows, so position 4 is out of range and raises.
  EXPECT_EQ(code_of([&] { rs->PutAbsolutePosition(4); }), 0x800A0BB9u);
}

TEST_F(AdoTest, DynamicSetsUpdateThroughAliasesAndAdd) {
  // userModel is given -1, Jet's True, which reads back below as true.
  connection_->Execute(
      L"INSERT INTO ZURazuvo (camid, toolnr, transferred, userModel, usermodelname) VALUES (4, 17, 0, -1, 'm')",
      adCmdText | adExecuteNoRecords);
  auto rs = open(
      L"SELECT [ZURazuvo].[transferred] AS [cmt_transferred] FROM ZURazuvo WHERE zurazuvo.camid = 4 AND zurazuvo.toolnr = 17",
      adOpenDynamic, adLockOptimistic);
  ASSERT_FALSE(rs->IsEOF());
  // The field is written under its alias, and Update must map it back to ZURazuvo.transferred
  // while leaving the other columns as they were.
  rs->GetFields()->GetItem(L"cmt_transferred")->PutValue(_variant_t(true));
  rs->Update();
  auto check = open(L"SELECT * FROM ZURazuvo WHERE ToolNr = 17");
  EXPECT_EQ(check->GetFields()->GetItem(L"Transferred")->GetValue(), _variant_t(true));
  EXPECT_EQ(check->GetFields()->GetItem(L"UserModel")->GetValue(), _variant_t(true));  // unchanged

  auto machines = open(L"SELECT * FROM Machines ORDER BY Nr", adOpenDynamic, adLockOptimistic);
  // AddNew leaves Nr unset; after Update the set shows the counter's value, 3, and counts the new
  // row.
  machines->AddNew();
  machines->GetFields()->GetItem(L"Name")->PutValue(_variant_t(L"Mill 3"));
  machines->Update();
  EXPECT_EQ(machines->GetFields()->GetItem(L"Nr")->GetValue().integer(), 3);  // the counter shows
  EXPECT_EQ(machines->RecordCount(), 3);
  // Text put into the number column is refused as soon as the value is put, before any Update.
  EXPECT_EQ(code_of([&] { machines->GetFields()->GetItem(L"Nr")->PutValue(_variant_t(L"x")); }), 0x80040E21u);
}

TEST_F(AdoTest, ReadOnlySetsRefuseWrites) {
  auto rs = open(L"SELECT Nr FROM Tools", adOpenStatic, adLockReadOnly);
  EXPECT_EQ(code_of([&] { rs->GetFields()->GetItem(L"Nr")->PutValue(_variant_t(5)); }), 0x800A0CB3u);
  // An aggregate cannot be updated even when opened dynamic and optimistic; its count reads as a
  // four-byte integer, and AddNew is refused with the same code as the write above.
  auto counted = open(L"SELECT Count (*) AS TotalRecords FROM Tools", adOpenDynamic, adLockOptimistic);
  EXPECT_EQ(counted->GetFields()->GetItem(L"TotalRecords")->GetValue(), _variant_t::of_i4(3));
  EXPECT_EQ(code_of([&] { counted->AddNew(); }), 0x800A0CB3u);
}

TEST_F(AdoTest, ExecuteAndTransactions) {
  // Execute returns the number of rows changed: two of the three tools have Nr > 1.
  EXPECT_EQ(connection_->Execute(L"UPDATE Tools SET Descript = ? WHERE Nr > ?", adCmdText,
                                 std::vector<_variant_t>{_variant_t(L"x"), _variant_t(1)}),
            2);
  // A rolled-back delete leaves all three tools, while a committed one removes Nr 3 and leaves
  // two.
  connection_->BeginTrans();
  connection_->Execute(L"DELETE FROM Tools");
  connection_->RollbackTrans();
  EXPECT_EQ(open(L"SELECT Nr FROM Tools", adOpenStatic)->RecordCount(), 3);
  connection_->BeginTrans();
  connection_->Execute(L"DELETE FROM Tools WHERE Nr = 3");
  connection_->CommitTrans();
  EXPECT_EQ(open(L"SELECT Nr FROM Tools", adOpenStatic)->RecordCount(), 2);
  // A text with a quote is a bound value, never part of the statement.
  connection_->Execute(L"UPDATE Tools SET Descript = ? WHERE Nr = 1", adCmdText,
                       std::vector<_variant_t>{_variant_t(L"O'Brien'); DROP TABLE Tools; --")});
  EXPECT_EQ(open(L"SELECT Descript FROM Tools WHERE Nr = 1")->GetFields()->GetItem(L"Descript")->GetValue(),
            _variant_t(L"O'Brien'); DROP TABLE Tools; --"));
}

TEST_F(AdoTest, DuplicateNamesAreQualifiedByTable) {
  // Both tables have NonMetric, so each copy is named Table.Column, while DMMin occurs once and
  // keeps its bare name.
  auto rs = open(
      L"SELECT Tools.*, Parts.* FROM Parts INNER JOIN (Tools INNER JOIN ToolParts ON Tools.Nr = ToolParts.ToolNr) "
      L"ON Parts.ID = ToolParts.PartID WHERE Tools.Nr = 1 ORDER BY ToolParts.Pos");
  auto f = rs->GetFields();
  EXPECT_EQ(f->GetItem(L"tools.nonmetric")->GetValue(), _variant_t(false));
  EXPECT_EQ(f->GetItem(L"PARTS.NONMETRIC")->GetValue(), _variant_t(true));
  EXPECT_EQ(f->GetItem(L"DMMin")->GetValue(), _variant_t(1.5));
  bool qualified = false;
  // Checks for the exact spelling of the qualified name, not just a match regardless of case.
  for (long i = 0; i < f->Count(); ++i) qualified = qualified || f->GetItem(i)->Name() == L"Parts.NonMetric";
  EXPECT_TRUE(qualified);
}

TEST(AdoConnection, OpenFailuresCarryTheirCodes) {
  temp_folder folder;
  const auto files = build_test_database(folder.path());
  const std::wstring good = db::testing::connection_string(files);
  struct test_case {
    std::wstring connection;
    const wchar_t* user;
    const wchar_t* password;
    std::uint32_t code;
  };
  // The login comes from the arguments or from User ID and Password in the string, where a doubled
  // quote stands for one; a wrong password, a provider other than Jet, a missing file and a
  // missing workgroup file each fail with the code given, while an empty system database opens.
  const test_case cases[] = {
      {good, L"", L"", 0},
      {good, L"anna", L"S3cret'x", 0},
      {good, L"anna", L"wrong", 0x80040E4Du},
      {good + L";User ID=anna;Password='S3cret''x'", L"", L"", 0},
      {L"Provider=SQLOLEDB;Data Source=x", L"", L"", 0x800A0E7Au},
      {L"Provider=Microsoft.Jet.OLEDB.4.0;Data Source='" + platform::file::path_to_text(folder.path() / "none.mde") +
           L"'",
       L"", L"", 0x80004005u},
      {L"Provider=Microsoft.Jet.OLEDB.4.0;Data Source=" +
           db::quote_connection_value(platform::file::path_to_text(files.front_end)) + L";jet oledb:system database=''",
       L"", L"", 0},
      {L"Provider=Microsoft.Jet.OLEDB.4.0;Data Source=" +
           db::quote_connection_value(platform::file::path_to_text(files.front_end)) +
           L";jet oledb:system database='/no/such/system.mdw'",
       L"", L"", 0x80004005u},
  };
  for (const auto& c : cases) {
    auto connection = Connection::create();
    EXPECT_EQ(code_of([&] { connection->Open(c.connection, c.user, c.password); }), c.code) << c.user;
  }
  auto connection = Connection::create();
  // The password is in the string and the user comes from the arguments; the connection string
  // read back must not contain the password.
  connection->Open(good + L";Password=S3cret'x", L"anna", L"");
  EXPECT_EQ(connection->ConnectionString().find(L"S3cret"), std::wstring::npos);
}

TEST(AdoConnection, EachBackEndIsAttachedOnceInTheOrderItIsFirstNamed) {
  temp_folder folder;
  const auto files = build_test_database(folder.path());
  // Other.mdb is a second back-end holding a single table.
  db::create_database(folder.path() / "Other.mdb", "CREATE TABLE Extra (Id LONG);");
  // After the six rows naming QMData.mdb: the other back-end, then both files again, spelt otherwise.
  db::run_script(files.front_end, R"(
    INSERT INTO MSysLinkedTables VALUES ('Extra', 'LINK', 'Other.mdb', '');
    INSERT INTO MSysLinkedTables VALUES ('Again', 'LINK', './QMData.mdb', '');
    INSERT INTO MSysLinkedTables VALUES ('ExtraAgain', 'LINK', 'sub/../Other.mdb', '');
    INSERT INTO MSysLinkedTables VALUES ('Last', 'LINK', 'QMData.mdb', '');
  )");
  auto connection = Connection::create();
  connection->Open(db::testing::connection_string(files), L"", L"", 0);
  // The session's raw handle shows what SQLite actually attached.
  sqlite3* db = connection->open_session()->handle();
  const auto list = db::prepare_sql(db::face::ado, db, "SELECT name, file FROM pragma_database_list ORDER BY seq");
  std::vector<std::pair<std::string, std::string>> attached;
  while (sqlite3_step(list.get()) == SQLITE_ROW) {
    const std::string name = reinterpret_cast<const char*>(sqlite3_column_text(list.get(), 0));
    const char* file = reinterpret_cast<const char*>(sqlite3_column_text(list.get(), 1));
    if (name != "main" && name != "temp")
      attached.emplace_back(name, std::filesystem::path(file ? file : "").filename().string());
  }
  // Ten link rows name two files in four spellings; each file is attached once, numbered in the
  // order it first appears.
  const std::vector<std::pair<std::string, std::string>> expected{{"link1", "QMData.mdb"}, {"link2", "Other.mdb"}};
  EXPECT_EQ(attached, expected);
  // links() keeps every row, duplicates included: six plus four.
  EXPECT_EQ(connection->open_session()->links().size(), 10u);
}

TEST(AdoConnection, AFileThatIsNoDatabase) {
  temp_folder folder;
  const auto file = folder.path() / "Quillmark.mde";
  // The file has a database's name, but its content is plain text.
  std::FILE* out = std::fopen(file.string().c_str(), "wb");
  std::fputs("This is not a database file, it only has its name.......................................", out);
  std::fclose(out);
  auto connection = Connection::create();
  try {
    connection->Open(L"Provider=Microsoft.Jet.OLEDB.4.0;Data Source=" +
                     db::quote_connection_value(platform::file::path_to_text(file)));
    FAIL();
  } catch (const _com_error& e) {
    // find returns 0 only when the description begins with that message.
    EXPECT_EQ(e.Description().value_or(L"").find(L"Unrecognized database format"), 0u);
  }
}

}  // namespace
}  // namespace platform::ado
