// The recently used classes and the registry key holder they are stored with.
#include "foundation/errors/checked_retcode.h"
#include "picker/db/queries.h"
#include "picker/settings/recent_classes.h"
#include "picker/settings/registry_key.h"
#include "picker/tests/picker_test_support.h"

namespace qmte::testing {
namespace {

using platform::registry::hive_id;

// Flattens the list to its ids in iteration order, so one comparison checks both content and
// order.
std::vector<std::int32_t> ids(const RecentClasses& recent) {
  std::vector<std::int32_t> result;
  for (const recent_class& entry : recent) result.push_back(entry.id);
  return result;
}

// key_ opens the key that Save and Load use, so tests can seed or inspect its values. names_ looks
// class names up in the test database, and Add and Load use it to drop unknown ids. names_ is
// built from db_, which the base fixture has already constructed.
class RecentClassesTest : public picker_database {
 protected:
  const registry key_{hive_id::current_user, recent_classes_key};
  const class_name_of names_ = qmdb::class_names(db_);
  RecentClasses recent_;
};

// ReadDWORD returns the given default when the value is missing or is not a DWORD: the text "7"
// yields the default 3. DeleteValue returns 0 the first time and 2 once the value is gone.
TEST(RegistryKeyTest, DwordValuesWithDefaults) {
  registry_scope scope;
  const registry key(hive_id::current_user, L"Software\\Harlund\\Quillmark\\QM-ToolExport");
  EXPECT_EQ(key.ReadDWORD(L"missing", -1), -1);
  EXPECT_EQ(key.WriteDWORD(L"machine", -1), 0u);
  EXPECT_EQ(key.ReadDWORD(L"machine", 0), -1);
  registry_scope::put_text(hive_id::current_user, L"Software\\Harlund\\Quillmark\\QM-ToolExport", L"text", L"7");
  EXPECT_EQ(key.ReadDWORD(L"text", 3), 3);
  EXPECT_EQ(key.DeleteValue(L"machine"), 0u);
  EXPECT_EQ(key.DeleteValue(L"machine"), 2u);

  // Constructing a registry object for a refused key throws win32_retcode carrying the refusal's
  // code, rather than leaving an unopened object.
  scope.store().deny(hive_id::current_user, L"Software\\Locked", platform::registry::KEY_ALL_ACCESS);
  try {
    registry locked(hive_id::current_user, L"Software\\Locked");
    FAIL() << "a refused key opened";
  } catch (const ucl::win32_retcode& failure) {
    EXPECT_EQ(failure.code(), 5u);
  }
}

TEST_F(RecentClassesTest, MostRecentFirstWithoutDuplicatesUpToTheLimit) {
  // Adding 2 again moves it to the front instead of duplicating it, so 1,2,3,2 gives 2,3,1. After
  // 4, 5 and 6 are added the list is capped at five entries, and the oldest entry, 1, falls off.
  for (std::int32_t id : {1, 2, 3, 2}) recent_.Add(id, names_);
  EXPECT_EQ(ids(recent_), (std::vector<std::int32_t>{2, 3, 1}));
  EXPECT_EQ(recent_[0].name, L"End mill");
  for (std::int32_t id : {4, 5, 6}) recent_.Add(id, names_);
  EXPECT_EQ(ids(recent_), (std::vector<std::int32_t>{6, 5, 4, 2, 3}));
  EXPECT_TRUE(recent_.Find(3));
  EXPECT_FALSE(recent_.Find(1));
  // A class the database no longer knows goes.
  recent_.Add(99, names_);
  EXPECT_EQ(ids(recent_), (std::vector<std::int32_t>{6, 5, 4, 2, 3}));
  // Once class 4 is gone from the database, adding it again removes its existing entry instead of
  // moving it to the front.
  execute(L"DELETE FROM Classes WHERE Nr = 4");
  recent_.Add(4, names_);
  EXPECT_EQ(ids(recent_), (std::vector<std::int32_t>{6, 5, 2, 3}));
}

TEST_F(RecentClassesTest, SavedAndLoadedInTheirOrder) {
  // All five slots are seeded with 9, so the test proves that Save clears the slots past the
  // current entries instead of leaving stale ids.
  for (int position = 0; position < 5; ++position) key_.WriteDWORD(L"mru_" + std::to_wstring(position), 9);
  recent_.Add(3, names_);
  recent_.Add(7, names_);
  recent_.Save(hive_id::current_user, recent_classes_key);
  EXPECT_EQ(key_.ReadDWORD(L"mru_0", -1), 7);
  EXPECT_EQ(key_.ReadDWORD(L"mru_1", -1), 3);
  for (const wchar_t* cleared : {L"mru_2", L"mru_3", L"mru_4"}) EXPECT_EQ(key_.ReadDWORD(cleared, -1), -1);

  // Load skips an id the database does not know and keeps reading, so 7 and 3 remain in their
  // saved order.
  key_.WriteDWORD(L"mru_2", 99);  // unknown to the database
  RecentClasses loaded;
  loaded.Load(hive_id::current_user, recent_classes_key, names_);
  EXPECT_EQ(ids(loaded), (std::vector<std::int32_t>{7, 3}));
}

TEST_F(RecentClassesTest, ARefusedKeyIsLoggedAndChangesNothing) {
  recent_.Add(1, names_);
  // With the key refused, Load keeps the list already in memory and Save writes nothing. Both only
  // log the failure; neither throws.
  registry_.store().deny(hive_id::current_user, recent_classes_key, platform::registry::KEY_ALL_ACCESS);
  recent_.Load(hive_id::current_user, recent_classes_key, names_);
  EXPECT_EQ(ids(recent_), std::vector<std::int32_t>{1});
  EXPECT_TRUE(logs_.app_has("Can't read MRU classes from registry. Error: LastError: [5]"));
  recent_.Save(hive_id::current_user, recent_classes_key);
  EXPECT_TRUE(logs_.app_has("Can't write MRU classes to registry. Error: LastError: [5]"));
}

}  // namespace
}  // namespace qmte::testing
