// What only the file store does: files that outlive the store object, that other processes share,
// and that may be corrupt or protected.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/registry/registry.h"
#include "platform/registry/store.h"
#include "platform/testing/temp_folder.h"
#include "platform/testing/unprivileged_child.h"

namespace platform::registry {
namespace {

namespace fs = std::filesystem;

// Reads the whole file as bytes, so a test can compare a hive file exactly with the text it wrote.
std::string file_text(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

class FileStoreTest : public ::testing::Test {
 protected:
  // The store's folder is one level inside the temporary folder and does not exist yet, so a test
  // can tell when the store creates it.
  FileStoreTest() : store_(std::make_shared<file_store>(folder_.path() / "registry")), scope_(store_) {}

  // Members are built in declaration order and destroyed in reverse, so the override ends and
  // restores the previous store before the temporary folder goes away.
  platform::test_support::temp_folder folder_;
  std::shared_ptr<file_store> store_;
  store_override scope_;
};

TEST_F(FileStoreTest, ValuesOutliveTheStoreObjectAndLeaveOnlyTheHiveAndItsLock) {
  EXPECT_FALSE(fs::exists(store_->folder()));
  key_handle key;
  // The hive has no file yet, so the open finds no key instead of failing to read.
  ASSERT_EQ(open_key(hive_id::current_user, L"Software", KEY_READ, key), win32::file_not_found);
  EXPECT_FALSE(fs::exists(store_->folder())) << "a read must not create the folder";

  ASSERT_EQ(create_key(hive_id::current_user, L"Software\\Harlund\\Quillmark", KEY_ALL_ACCESS, key), 0u);
  ASSERT_EQ(set_value(key, "QMAppPath", REG_SZ, std::vector<std::uint8_t>{'C', ':', '\\', 'Q'}), 0u);
  key.close();

  // A second file_store object on the same folder shows that the value lives in the file; this
  // override ends before scope_, in the reverse order that nesting requires.
  store_override fresh(std::make_shared<file_store>(store_->folder()));
  ASSERT_EQ(open_key(hive_id::current_user, "software\\harlund\\quillmark", KEY_READ, key), 0u);
  data_type type = REG_NONE;
  std::vector<std::uint8_t> data;
  ASSERT_EQ(get_value(key, L"QMAppPath", type, data), 0u);
  EXPECT_EQ(data, string_data(L"C:\\Q", false));
  EXPECT_NE(file_text(store_->hive_file(hive_id::current_user)).find("\"QMAppPath\"=REG_SZ \"C:\\Q\""),
            std::string::npos);

  std::vector<std::string> files;
  for (const auto& entry : fs::directory_iterator(store_->folder())) files.push_back(entry.path().filename());
  std::sort(files.begin(), files.end());
  // Only the hive and its lock file are left, so the write-and-replace leaves no temporary file
  // behind.
  EXPECT_EQ(files, (std::vector<std::string>{"HKEY_CURRENT_USER.hive", "HKEY_CURRENT_USER.lock"}));
}

TEST_F(FileStoreTest, WithoutAFolderTheStoreFollowsQmRegistryDir) {
  const char* saved = std::getenv("QM_REGISTRY_DIR");
  const std::string previous = saved ? saved : "";
  setenv("QM_REGISTRY_DIR", (folder_.path() / "from-environment").c_str(), 1);
  // Creating the store after setenv does not matter, because a file_store without a folder looks
  // up its folder again on each call.
  store_override default_store(std::make_shared<file_store>());
  const win32_error result = set_value(hive_id::local_machine, L"Root", REG_DWORD, dword_data(1));
  // The environment is restored before any assertion, because a failing ASSERT returns at once and
  // would leave the variable set for the tests that follow.
  if (saved) setenv("QM_REGISTRY_DIR", previous.c_str(), 1);
  else unsetenv("QM_REGISTRY_DIR");
  ASSERT_EQ(result, 0u);
  EXPECT_TRUE(fs::exists(folder_.path() / "from-environment" / "HKEY_LOCAL_MACHINE.hive"));
}

TEST_F(FileStoreTest, ACorruptHiveGivesAnErrorAndIsLeftAsItWas) {
  // A second hive is written first so that the end of the test can check it still works.
  ASSERT_EQ(set_value(hive_id::local_machine, L"Machine", REG_DWORD, dword_data(1)), 0u);
  const fs::path file = store_->hive_file(hive_id::current_user);
  // A valid header, but a value whose escape is never closed.
  const std::string garbage = "Quillmark registry hive HKEY_CURRENT_USER, format 1\n[Software]\n\"x\"=REG_SZ \"%{\n";
  std::ofstream(file, std::ios::binary) << garbage;

  key_handle key;
  EXPECT_EQ(open_key(hive_id::current_user, L"Software", KEY_READ, key), win32::cantread);
  EXPECT_EQ(create_key(hive_id::current_user, L"Software", KEY_ALL_ACCESS, key), win32::cantread);
  EXPECT_EQ(set_value(hive_id::current_user, L"x", REG_DWORD, dword_data(1)), win32::cantread);
  // None of the three calls wrote to the file, not even the two that would change the hive.
  EXPECT_EQ(file_text(file), garbage);
  // The other hives are not affected.
  std::uint32_t size = 0;
  EXPECT_EQ(query_value(hive_id::local_machine, "Machine", nullptr, nullptr, &size), 0u);
}

// A hive this process read is read again once another program has changed its file, whether it
// replaced the file or wrote into it.
TEST_F(FileStoreTest, AHiveChangedByAnotherProgramIsReadAgain) {
  // Uses EXPECT rather than ASSERT, because a lambda that returns a value cannot contain the
  // ASSERT macros.
  const auto value_now = [] {
    data_type type = REG_NONE;
    std::vector<std::uint8_t> data;
    key_handle key;
    EXPECT_EQ(open_key(hive_id::current_user, L"Software", KEY_READ, key), 0u);
    EXPECT_EQ(get_value(key, L"Where", type, data), 0u);
    return data;
  };
  key_handle key;
  ASSERT_EQ(create_key(hive_id::current_user, L"Software", KEY_ALL_ACCESS, key), 0u);
  ASSERT_EQ(set_value(key, L"Where", REG_SZ, string_data(L"first", true)), 0u);
  ASSERT_EQ(value_now(), string_data(L"first", true));

  const fs::path file = store_->hive_file(hive_id::current_user);
  std::string text = file_text(file);
  // Each replacement keeps the same length, so only the characters differ between versions of the
  // file.
  text.replace(text.find("first"), 5, "later");
  std::ofstream(file.string() + ".new", std::ios::binary) << text;
  fs::rename(file.string() + ".new", file);
  EXPECT_EQ(value_now(), string_data(L"later", true)) << "a file put in the hive's place";

  text.replace(text.find("later"), 5, "last!");
  std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
  EXPECT_EQ(value_now(), string_data(L"last!", true)) << "the same file written over";
}

TEST_F(FileStoreTest, FilesTheUserMayNotReadOrWriteGiveAccessDenied) {
  ASSERT_EQ(set_value(hive_id::current_user, L"Value", REG_DWORD, dword_data(7)), 0u);
  ASSERT_EQ(set_value(hive_id::local_machine, L"Value", REG_DWORD, dword_data(8)), 0u);
  // Others may pass through the temporary folder but not list it; the store's folder and the lock
  // files are open to everyone so the unprivileged child can take the hive's lock.
  fs::permissions(folder_.path(), fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
  fs::permissions(store_->folder(), fs::perms::all);  // the lock files may be opened by anyone
  for (hive_id hive : {hive_id::current_user, hive_id::local_machine}) {
    fs::permissions(store_->folder() / (std::string(hive_name(hive)) + ".lock"), fs::perms::all);
  }
  fs::permissions(store_->hive_file(hive_id::current_user), fs::perms::none);
  fs::permissions(store_->hive_file(hive_id::local_machine),
                  fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);

  // The child's result is the lambda's return value, here the error from the open; opening the
  // empty path reads the hive's root.
  const int unreadable = platform::test_support::run_unprivileged([] {
    key_handle key;
    return static_cast<int>(open_key(hive_id::current_user, L"", KEY_READ, key));
  });
  EXPECT_EQ(unreadable, 5);

  // A read-only hive can be read but not changed.
  const int read_only = platform::test_support::run_unprivileged([] {
    std::uint32_t size = 0;
    // A failed or wrong-sized read returns 1, so a result of 5 can only come from the refused
    // write.
    if (query_value(hive_id::local_machine, "Value", nullptr, nullptr, &size) != 0 || size != 4) return 1;
    return static_cast<int>(set_value(hive_id::local_machine, L"Value", REG_DWORD, dword_data(9)));
  });
  EXPECT_EQ(read_only, 5);

  // A folder the user may not write into: the first write of a hive fails.
  fs::permissions(store_->folder(), fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec |
                                        fs::perms::group_read | fs::perms::others_read);
  const int no_folder_rights = platform::test_support::run_unprivileged(
      [] { return static_cast<int>(set_value(hive_id::users, L"Value", REG_DWORD, dword_data(1))); });
  EXPECT_EQ(no_folder_rights, 5);
}

TEST_F(FileStoreTest, ProcessesWritingTheSameHiveAtOnceLoseNoValue) {
  constexpr int writers = 4;
  constexpr int values_per_writer = 150;
  // The key is created before forking so that each child only opens it; the temporary handle
  // closes at the end of the statement.
  ASSERT_EQ(create_key(hive_id::current_user, L"Software\\Shared", KEY_ALL_ACCESS, *std::make_unique<key_handle>()),
            0u);

  std::vector<pid_t> children;
  for (int w = 0; w < writers; ++w) {
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    // In the child, _exit ends the process without returning into the test, running exit handlers
    // or flushing copied stdio buffers; exit codes 1 and 2 tell a failed open from a failed write.
    if (pid == 0) {
      key_handle key;
      if (open_key(hive_id::current_user, L"Software\\Shared", KEY_SET_VALUE, key) != 0) _exit(1);
      for (int i = 0; i < values_per_writer; ++i) {
        const std::wstring name = L"w" + std::to_wstring(w) + L"-" + std::to_wstring(i);
        // Every value is unique: writer 3's value 149 holds 3149, and no writer reaches 1000
        // values.
        if (set_value(key, name, REG_DWORD, dword_data(static_cast<std::uint32_t>(w * 1000 + i))) != 0) _exit(2);
      }
      _exit(0);
    }
    children.push_back(pid);
  }
  for (pid_t pid : children) {
    int status = 0;
    waitpid(pid, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "writer ended with status " << status;
  }

  key_handle key;
  ASSERT_EQ(open_key(hive_id::current_user, L"Software\\Shared", KEY_READ, key), 0u);
  int found = 0;
  for (int w = 0; w < writers; ++w)
    for (int i = 0; i < values_per_writer; ++i) {
      data_type type = REG_NONE;
      std::vector<std::uint8_t> data;
      const std::wstring name = L"w" + std::to_wstring(w) + L"-" + std::to_wstring(i);
      if (get_value(key, name, type, data) == 0 && data == dword_data(static_cast<std::uint32_t>(w * 1000 + i)))
        ++found;
    }
  // 4 writers times 150 values is 600; any write lost when another process replaced the file would
  // leave fewer.
  EXPECT_EQ(found, writers * values_per_writer);
}

}  // namespace
}  // namespace platform::registry
