// A database that every connection has closed is its file alone: the write-ahead log and its index
// (-wal, -shm) go with the last connection, whether that one read and wrote or only read; and a
// reader that goes first leaves the log to the writers that still use it.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

#include "platform/db/ado.h"
#include "platform/db/dao.h"
#include "platform/db/database_file.h"
#include "platform/db/sqlite_handles.h"
#include "platform/db/tests/test_database.h"
#include "platform/testing/temp_folder.h"

namespace platform::db {
namespace {

class ClosedFiles : public ::testing::Test {
 protected:
  ado::ConnectionPtr connect() const {
    ado::ConnectionPtr connection = ado::Connection::create();
    connection->Open(testing::connection_string(files_), L"", L"", 0);
    return connection;
  }
  dao::DatabasePtr open_read_only() const {
    dao::DBEngine engine;
    engine.PutSystemDB(files_.workgroup);
    return engine.OpenDatabase(files_.front_end, false, true);
  }
  static long count(const dao::DatabasePtr& database, const wchar_t* table) {
    return database->OpenRecordset(std::wstring(L"SELECT COUNT(*) AS n FROM ") + table, dao::dbOpenSnapshot)
        ->GetValue(L"n")
        .to_int();
  }
  std::set<std::string> only_the_files() const { return {"QMData.mdb", "Quillmark.mde", "system.mdw"}; }

  testing::temp_folder folder_;
  testing::test_files files_ = testing::build_test_database(folder_.path());
};

TEST_F(ClosedFiles, TheLastConnectionLeavesOnlyTheFiles) {
  const struct {
    const char* connection;
    std::function<void()> read;
  } cases[] = {
      {"ADO, reading and writing",
       [this] {
         const ado::ConnectionPtr connection = connect();
         ado::RecordsetPtr tools = ado::Recordset::create();
         tools->Open(L"SELECT Nr FROM Tools", connection);
         EXPECT_FALSE(tools->IsEOF());
         tools->Close();
         connection->Close();
       }},
      {"DAO, read-only, through the front-end's links", [this] { EXPECT_EQ(count(open_read_only(), L"Tools"), 3); }},
      {"the file alone, read-only",
       [this] {
         const sqlite_connection db = open_sqlite_file(files_.back_end, SQLITE_OPEN_READONLY);
         ASSERT_TRUE(db);
         EXPECT_EQ(sqlite3_exec(db.get(), "SELECT * FROM Tools", nullptr, nullptr, nullptr), SQLITE_OK);
       }},
  };
  for (const auto& c : cases) {
    c.read();
    EXPECT_EQ(platform::test_support::names_in(folder_.path()), only_the_files()) << c.connection;
  }
}

TEST_F(ClosedFiles, AReadOnlyConnectionRefusesChanges) {
  const dao::DatabasePtr database = open_read_only();
  EXPECT_THROW(database->Execute(L"INSERT INTO Machines (Nr, Name) VALUES (3, 'Lathe')"), _com_error);
  EXPECT_EQ(count(database, L"Machines"), 2);

  const sqlite_connection db = open_sqlite_file(files_.back_end, SQLITE_OPEN_READONLY);
  ASSERT_TRUE(db);
  EXPECT_EQ(sqlite3_exec(db.get(), "DELETE FROM Tools", nullptr, nullptr, nullptr), SQLITE_READONLY);
}

// An export's reader ends while another user's transaction is open: the writer commits, the next
// reader sees the rows, and once both are gone so are the log files.
TEST_F(ClosedFiles, AReaderThatClosesFirstLeavesTheWritersLogAlone) {
  {
    const ado::ConnectionPtr writer = connect();
    writer->BeginTrans();
    writer->Execute(L"INSERT INTO ZURazuvo (CamID, ToolNr, Transferred, UserModel) VALUES (4, 1, -1, 0)");
    EXPECT_EQ(count(open_read_only(), L"ZURazuvo"), 0);
    writer->Execute(L"INSERT INTO ZURazuvo (CamID, ToolNr, Transferred, UserModel) VALUES (4, 2, -1, 0)");
    writer->CommitTrans();
    EXPECT_EQ(count(open_read_only(), L"ZURazuvo"), 2);
    EXPECT_NE(platform::test_support::names_in(folder_.path()), only_the_files());  // the writer's log is still in use
    writer->Close();
  }
  EXPECT_EQ(platform::test_support::names_in(folder_.path()), only_the_files());
  EXPECT_EQ(count(open_read_only(), L"ZURazuvo"), 2);
}

// A front-end in write-ahead-log mode, as front-ends already in use may be, opens, reads and writes
// through its links, and a closed database is its files alone again.
TEST_F(ClosedFiles, AFrontEndWithAWriteAheadLogStillWorks) {
  create_database(files_.front_end, R"(
    CREATE TABLE Quillmark (MainVersion LONG, Version LONG);
    INSERT INTO Quillmark VALUES (5, 12);
    CREATE TABLE MSysLinkedTables (Name TEXT PRIMARY KEY, Type TEXT, Database TEXT, ProviderString TEXT);
    INSERT INTO MSysLinkedTables VALUES ('Tools', 'LINK', 'QMData.mdb', NULL);
    INSERT INTO MSysLinkedTables VALUES ('ZURazuvo', 'LINK', 'QMData.mdb', NULL);
  )",
                  journal::write_ahead_log);
  {
    const ado::ConnectionPtr writer = connect();
    writer->BeginTrans();
    writer->Execute(L"INSERT INTO ZURazuvo (CamID, ToolNr, Transferred, UserModel) VALUES (4, 1, -1, 0)");
    writer->CommitTrans();
    const dao::DatabasePtr reader = open_read_only();
    EXPECT_EQ(count(reader, L"Tools"), 3);
    EXPECT_EQ(count(reader, L"ZURazuvo"), 1);
    EXPECT_EQ(count(reader, L"Quillmark"), 1);
    EXPECT_TRUE(platform::test_support::names_in(folder_.path()).contains("Quillmark.mde-wal"))
        << "the front-end keeps its mode";
  }
  EXPECT_EQ(platform::test_support::names_in(folder_.path()), only_the_files());
}

}  // namespace
}  // namespace platform::db
