// Several users on one database: a reader that keeps its records open does not hold up a writer,
// writers wait for each other's short transactions, and one kept waiting too long is told that the
// database is locked.
#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <thread>

#include "platform/db/ado.h"
#include "platform/db/dao.h"
#include "platform/db/errors.h"
#include "platform/db/sqlite_handles.h"
#include "platform/db/tests/test_database.h"

namespace platform::ado {
namespace {

using namespace std::chrono_literals;

class ConcurrencyTest : public ::testing::Test {
 protected:
  ConnectionPtr connect() {
    ConnectionPtr connection = Connection::create();
    connection->Open(db::testing::connection_string(files_), L"", L"", 0);
    return connection;
  }
  static RecordsetPtr open_forward(const ConnectionPtr& connection, const wchar_t* sql) {
    RecordsetPtr records = Recordset::create();
    records->Open(sql, connection);
    return records;
  }
  static void insert_mark(const ConnectionPtr& connection, long tool) {
    connection->Execute(L"INSERT INTO ZURazuvo (CamID, ToolNr, Transferred, UserModel) VALUES (4, ?, -1, 0)", adCmdText,
                        std::vector<_variant_t>{_variant_t(static_cast<long long>(tool))});
  }
  // A user amid a transaction that has written the mark of `tool`.
  ConnectionPtr writing(long tool) {
    ConnectionPtr writer = connect();
    writer->BeginTrans();
    insert_mark(writer, tool);
    return writer;
  }
  long marks() {
    return open_forward(connect(), L"SELECT COUNT(*) AS n FROM ZURazuvo")
        ->GetFields()
        ->GetItem(L"n")
        ->GetValue()
        .to_int();
  }

  db::testing::temp_folder folder_;
  db::testing::test_files files_ = db::testing::build_test_database(folder_.path());
};

// An export reads its tools for as long as it runs; another user's marks must not wait for it.
TEST_F(ConcurrencyTest, AReaderThatKeepsItsRecordsOpenDoesNotHoldUpAWriter) {
  const ConnectionPtr reader = connect();
  const RecordsetPtr tools = open_forward(reader, L"SELECT Nr FROM Tools ORDER BY Nr");
  ASSERT_FALSE(tools->IsEOF());

  const ConnectionPtr writer = writing(1);
  writer->CommitTrans();
  insert_mark(writer, 2);  // also outside a transaction

  // The reader goes on with the tools it began with, and can then write itself.
  tools->MoveNext();
  EXPECT_EQ(tools->GetFields()->GetItem(L"Nr")->GetValue().to_int(), 2);
  tools->Close();
  insert_mark(reader, 3);
  EXPECT_EQ(marks(), 3);
}

// One user writing while a record set of the same connection reads, as the export did with its
// marks: the transaction ends, and the record set goes on.
TEST_F(ConcurrencyTest, AConnectionWritesWhileItsOwnRecordSetReads) {
  const ConnectionPtr connection = connect();
  const RecordsetPtr tools = open_forward(connection, L"SELECT Nr FROM Tools ORDER BY Nr");
  for (const bool commit : {true, false}) {
    connection->BeginTrans();
    insert_mark(connection, commit ? 1 : 2);
    commit ? connection->CommitTrans() : connection->RollbackTrans();
    tools->MoveNext();
  }
  EXPECT_EQ(tools->GetFields()->GetItem(L"Nr")->GetValue().to_int(), 3);
  EXPECT_EQ(marks(), 1);
}

// The second writer reads before it writes, as the marks do; it waits for the first to end
// instead of being refused because the first came in between.
TEST_F(ConcurrencyTest, WritersWaitForEachOthersTransaction) {
  const ConnectionPtr first = connect();
  first->BeginTrans();
  insert_mark(first, 1);
  auto first_ends = std::async(std::launch::async, [&] {
    std::this_thread::sleep_for(300ms);
    first->CommitTrans();
  });

  const ConnectionPtr second = connect();
  second->BeginTrans();
  const long before =
      open_forward(second, L"SELECT COUNT(*) AS n FROM ZURazuvo")->GetFields()->GetItem(L"n")->GetValue().to_int();
  insert_mark(second, 2);
  second->CommitTrans();
  first_ends.get();
  EXPECT_EQ(before, 1);  // it began after the first had ended
  EXPECT_EQ(marks(), 2);
}

// The front-end keeps a rollback journal: a transaction, which writes through it into the back-end,
// locks it to commit and so waits while another user reads the front-end's own tables (as every
// program start does for a moment), then commits.
TEST_F(ConcurrencyTest, ACommitWaitsForAReaderOfTheFrontEndsOwnTables) {
  const ConnectionPtr reader = connect();
  const RecordsetPtr version = open_forward(reader, L"SELECT Version FROM Quillmark");
  ASSERT_FALSE(version->IsEOF());

  const ConnectionPtr writer = writing(1);
  auto committed = std::async(std::launch::async, [&] { writer->CommitTrans(); });
  EXPECT_EQ(committed.wait_for(300ms), std::future_status::timeout) << "the commit went ahead of the reader";
  version->Close();
  committed.get();
  EXPECT_EQ(marks(), 1);
}

TEST_F(ConcurrencyTest, AWriterKeptWaitingTooLongIsToldTheDatabaseIsLocked) {
  const db::lock_wait_scope short_wait(std::chrono::milliseconds(300));
  const ConnectionPtr first = connect();
  first->BeginTrans();
  insert_mark(first, 1);

  const ConnectionPtr second = connect();
  const auto waited_from = std::chrono::steady_clock::now();
  try {
    second->BeginTrans();
    ADD_FAILURE() << "the second writer got the lock";
  } catch (const _com_error& failure) {
    EXPECT_TRUE(db::is_lock_conflict(failure));
    EXPECT_EQ(failure.Description(), L"Could not update; currently locked.");
  }
  EXPECT_GE(std::chrono::steady_clock::now() - waited_from, std::chrono::milliseconds(300));
  first->RollbackTrans();
  EXPECT_EQ(marks(), 0);
  second->BeginTrans();  // free again
  second->CommitTrans();
}

TEST(LockConflict, IsRecognisedInBothFacesAndNothingElseIs) {
  const auto raised = [](db::face dialect, db::fault kind) {
    try {
      db::raise(dialect, kind);
    } catch (const _com_error& error) {
      return error;
    }
    return _com_error(E_FAIL);
  };
  EXPECT_TRUE(db::is_lock_conflict(raised(db::face::ado, db::fault::locked)));
  EXPECT_TRUE(db::is_lock_conflict(raised(db::face::dao, db::fault::locked)));
  // Same HRESULT as the lock in ADO, different fault.
  EXPECT_FALSE(db::is_lock_conflict(raised(db::face::ado, db::fault::file_not_found)));
  EXPECT_FALSE(db::is_lock_conflict(raised(db::face::dao, db::fault::constraint)));
  EXPECT_FALSE(db::is_lock_conflict(_com_error(E_FAIL)));
}

}  // namespace
}  // namespace platform::ado
