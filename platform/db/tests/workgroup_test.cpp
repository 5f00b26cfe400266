// Workgroup logins: names without regard to case and exact passwords, files of an earlier make,
// salted hashes only, a workgroup's own identity, and the built-in workgroup.
#include "platform/db/workgroup.h"

#include <gtest/gtest.h>

#include "platform/db/password_hash.h"
#include "platform/db/sqlite_handles.h"
#include "platform/db/tests/test_database.h"

namespace platform::db {
namespace {

// Turns check_login's outcome into an HRESULT: S_OK when it returns, else the thrown error's code.
// The identity string it returns is dropped.
HRESULT login_result(const std::filesystem::path& workgroup, const wchar_t* user, const wchar_t* password,
                     face dialect = face::ado) {
  try {
    check_login(dialect, workgroup, user, password);
    return S_OK;
  } catch (const _com_error& e) {
    return e.Error();
  }
}

// A new workgroup accepts Admin without a password, and also an empty name with an empty password.
// Names compare without case, so ANNA logs in, but passwords compare exactly, so s3cret fails. An
// unknown user gets the same code as a wrong password.
TEST(Workgroup, ChecksNamesWithoutCaseAndPasswordsExactly) {
  testing::temp_folder folder;
  const auto file = folder.path() / "system.mdw";
  create_workgroup(file);
  set_workgroup_user(file, L"anna", L"S3cret");
  const HRESULT wrong_login = make_hresult(0x80040E4Du);
  struct test_case {
    const wchar_t* user;
    const wchar_t* password;
    HRESULT expected;
  };
  // clang-format off
  const test_case cases[] = {
      {L"Admin", L"", S_OK},         {L"admin", L"", S_OK},          {L"", L"", S_OK},
      {L"Admin", L"x", wrong_login}, {L"anna", L"S3cret", S_OK},     {L"ANNA", L"S3cret", S_OK},
      {L"anna", L"s3cret", wrong_login}, {L"anna", L"", wrong_login}, {L"bob", L"", wrong_login},
  };
  // clang-format on
  for (const auto& c : cases) EXPECT_EQ(login_result(file, c.user, c.password), c.expected) << c.user;
  // Through the DAO face, the same refusal carries Jet's number instead of the ADO code.
  EXPECT_EQ(dao_error_number(_com_error(login_result(file, L"bob", L"", face::dao))), 3029);
  // Setting a password replaces the old one. Setting it back to empty makes the empty password
  // valid again and the old one wrong.
  set_workgroup_user(file, L"Admin", L"new");
  EXPECT_EQ(login_result(file, L"Admin", L"new"), S_OK);
  EXPECT_EQ(login_result(file, L"Admin", L""), wrong_login);
  set_workgroup_user(file, L"Admin", L"");
  EXPECT_EQ(login_result(file, L"Admin", L""), S_OK);
  EXPECT_EQ(login_result(file, L"Admin", L"new"), wrong_login);
}

// A workgroup file written before workgroups had an identity, and before a user without a
// password kept no hash: its hashes (PBKDF2-HMAC-SHA256, RFC 7914's vector for "passwd") still
// check, the hash of an empty password too, and it secures nothing.
TEST(Workgroup, AFileOfAnEarlierMakeStillChecks) {
  testing::temp_folder folder;
  const auto file = folder.path() / "system.mdw";
  // Written with raw SQLite rather than create_workgroup, so the file holds only the old Users
  // table.
  sqlite3* raw = nullptr;
  ASSERT_EQ(sqlite3_open_v2(file.string().c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr),
            SQLITE_OK);
  sqlite_connection db(raw);
  std::string empty_password_hash;
  // The hash of the empty password with salt "NaCl" at 10 iterations, in hex for the X'' literal
  // below.
  for (const auto byte : pbkdf2_sha256("", "NaCl", 10)) {
    empty_password_hash += "0123456789abcdef"[byte >> 4];
    empty_password_hash += "0123456789abcdef"[byte & 15];
  }
  const std::string script =
      "CREATE TABLE Users (Name TEXT NOT NULL PRIMARY KEY COLLATE NOCASE, Salt BLOB NOT NULL, Hash BLOB NOT NULL, "
      "Iterations INTEGER NOT NULL);"
      "INSERT INTO Users VALUES ('Admin', CAST('salt' AS BLOB), "
      "X'55ac046e56e3089fec1691c22544b605f94185216dde0465e68b9d57c20dacbc', 1);"
      "INSERT INTO Users VALUES ('guest', CAST('NaCl' AS BLOB), X'" +
      empty_password_hash + "', 10);";
  ASSERT_EQ(sqlite3_exec(db.get(), script.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
  // Closes the connection before check_login opens the same file.
  db.reset();
  const HRESULT wrong_login = make_hresult(0x80040E4Du);
  EXPECT_EQ(login_result(file, L"Admin", L"passwd"), S_OK);
  EXPECT_EQ(login_result(file, L"Admin", L"passwc"), wrong_login);
  EXPECT_EQ(login_result(file, L"Admin", L""), wrong_login);
  EXPECT_EQ(login_result(file, L"guest", L""), S_OK);
  EXPECT_EQ(login_result(file, L"guest", L"x"), wrong_login);
  // A file without an identity gives an empty string.
  EXPECT_EQ(check_login(face::dao, file, L"guest", L""), "") << "no identity";
}

// A user's hash whose iteration count no writer uses (beyond a hundred times this writer's 10,000,
// none at all, or beyond what 32 bits hold) is refused as a damaged workgroup at once, before any
// hashing; a count within the bound checks as ever.
TEST(Workgroup, AnIterationCountBeyondTheWritersIsADamagedWorkgroup) {
  testing::temp_folder folder;
  const auto file = folder.path() / "system.mdw";
  create_workgroup(file);
  set_workgroup_user(file, L"anna", L"S3cret");
  sqlite3* raw = nullptr;
  ASSERT_EQ(sqlite3_open_v2(file.string().c_str(), &raw, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
  sqlite_connection db(raw);
  // Anna's hash made anew for `iterations`, or her count alone changed.
  auto store = [&](long long iterations, bool rehash) {
    sqlite3_stmt* salt_raw = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db.get(), "SELECT Salt FROM Users WHERE Name = 'anna'", -1, &salt_raw, nullptr),
              SQLITE_OK);
    sqlite_statement salt_query(salt_raw);
    ASSERT_EQ(sqlite3_step(salt_query.get()), SQLITE_ROW);
    const std::string salt(static_cast<const char*>(sqlite3_column_blob(salt_query.get(), 0)),
                           static_cast<std::size_t>(sqlite3_column_bytes(salt_query.get(), 0)));
    sqlite3_stmt* update_raw = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db.get(),
                                 rehash ? "UPDATE Users SET Iterations = ?, Hash = ? WHERE Name = 'anna'"
                                        : "UPDATE Users SET Iterations = ? WHERE Name = 'anna'",
                                 -1, &update_raw, nullptr),
              SQLITE_OK);
    sqlite_statement update(update_raw);
    // Bound as 64 bits, so a count beyond 32 bits, such as 4294977296, reaches the file intact.
    sqlite3_bind_int64(update.get(), 1, iterations);
    if (rehash) {
      // The cast to int only happens when rehashing, with 100000 and 10000, which both fit.
      const sha256_digest hash = pbkdf2_sha256("S3cret", salt, static_cast<int>(iterations));
      sqlite3_bind_blob(update.get(), 2, hash.data(), static_cast<int>(hash.size()), SQLITE_TRANSIENT);
    }
    ASSERT_EQ(sqlite3_step(update.get()), SQLITE_DONE);
  };
  const HRESULT damaged = make_hresult(0x80004005u);
  // 100,000 is ten times the writer's 10,000 and within the bound, so the right password opens and
  // a wrong one is refused.
  store(100000, true);
  EXPECT_EQ(login_result(file, L"anna", L"S3cret"), S_OK) << "ten times the writer's count";
  EXPECT_EQ(login_result(file, L"anna", L"s3cret"), make_hresult(0x80040E4Du));
  // Restores a consistent hash at 10,000 before the cases change only the count.
  store(10000, true);
  struct test_case {
    long long iterations;
    const char* what;
  };
  const test_case cases[] = {
      {1000001, "one beyond a hundred times the writer's count"},
      {4294977296LL, "the writer's count plus 2^32, which a 32-bit read takes for 10,000"},
      {0, "no iteration"},
      {-10000, "a negative count"},
      {2000000000, "two billion"},
  };
  for (const test_case& c : cases) {
    store(c.iterations, false);
    // The password is right, yet the result is the damaged-workgroup code, not a wrong login. DAO
    // reports its own number for the same refusal.
    EXPECT_EQ(login_result(file, L"anna", L"S3cret"), damaged) << c.what;
    EXPECT_EQ(dao_error_number(_com_error(login_result(file, L"anna", L"S3cret", face::dao))), 3028) << c.what;
    EXPECT_EQ(login_result(file, L"Admin", L""), S_OK) << "a user without a password keeps no hash to count";
  }
}

// Two users with the same password get different salts and so different hashes, and the stored
// hash does not contain the password's text.
TEST(Workgroup, KeepsOnlySaltedHashes) {
  testing::temp_folder folder;
  const auto file = folder.path() / "system.mdw";
  create_workgroup(file);
  set_workgroup_user(file, L"anna", L"S3cret");
  set_workgroup_user(file, L"bert", L"S3cret");
  sqlite3* raw = nullptr;
  ASSERT_EQ(sqlite3_open_v2(file.string().c_str(), &raw, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
  sqlite_connection db(raw);
  sqlite3_stmt* statement_raw = nullptr;
  ASSERT_EQ(sqlite3_prepare_v2(db.get(), "SELECT Salt, Hash FROM Users WHERE Name IN ('anna', 'bert')", -1,
                               &statement_raw, nullptr),
            SQLITE_OK);
  sqlite_statement statement(statement_raw);
  std::vector<std::string> hashes, salts;
  // Collects both rows' salt and hash blobs as byte strings. Their order doesn't matter, since the
  // test only checks that they differ.
  while (sqlite3_step(statement.get()) == SQLITE_ROW) {
    salts.emplace_back(static_cast<const char*>(sqlite3_column_blob(statement.get(), 0)),
                       sqlite3_column_bytes(statement.get(), 0));
    hashes.emplace_back(static_cast<const char*>(sqlite3_column_blob(statement.get(), 1)),
                        sqlite3_column_bytes(statement.get(), 1));
  }
  ASSERT_EQ(hashes.size(), 2u);
  EXPECT_NE(salts[0], salts[1]);
  EXPECT_NE(hashes[0], hashes[1]);  // the same password gives different hashes
  // Only the first hash is searched for the password's text.
  EXPECT_EQ(hashes[0].find("S3cret"), std::string::npos);
}

// check_login returns the workgroup's identity. It is 32 characters long, differs between two new
// files, stays the same when users are added, and is empty for the built-in workgroup given by an
// empty path.
TEST(Workgroup, EachWorkgroupHasAnIdentityOfItsOwn) {
  testing::temp_folder folder;
  create_workgroup(folder.path() / "a.mdw");
  create_workgroup(folder.path() / "b.mdw");
  const std::string a = check_login(face::ado, folder.path() / "a.mdw", L"", L"");
  EXPECT_EQ(a.size(), 32u);
  EXPECT_NE(a, check_login(face::ado, folder.path() / "b.mdw", L"", L""));
  set_workgroup_user(folder.path() / "a.mdw", L"anna", L"pw");
  EXPECT_EQ(check_login(face::ado, folder.path() / "a.mdw", L"anna", L"pw"), a) << "users come and go, it stays";
  EXPECT_EQ(check_login(face::ado, {}, L"", L""), "") << "the built-in workgroup has none";
}

// A named file that doesn't exist fails with the damaged-workgroup code. The empty path stands for
// the built-in workgroup. It accepts Admin and the empty name without a password, but refuses
// another user and a password given for Admin.
TEST(Workgroup, MissingFileAndBuiltInWorkgroup) {
  testing::temp_folder folder;
  EXPECT_EQ(static_cast<std::uint32_t>(login_result(folder.path() / "none.mdw", L"Admin", L"")), 0x80004005u);
  EXPECT_EQ(login_result({}, L"Admin", L""), S_OK);
  EXPECT_EQ(login_result({}, L"", L""), S_OK);
  EXPECT_EQ(static_cast<std::uint32_t>(login_result({}, L"anna", L"")), 0x80040E4Du);
  EXPECT_EQ(static_cast<std::uint32_t>(login_result({}, L"Admin", L"pw")), 0x80040E4Du);
}

}  // namespace
}  // namespace platform::db
