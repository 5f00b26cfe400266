// Collections counting from 1, taking a position or a key.
#include "platform/com/collection.h"

#include <gtest/gtest.h>

#include "platform/com/object.h"

namespace platform::com {
namespace {

struct INamedItem : IUnknown {
  QM_INTERFACE(INamedItem, IUnknown, "{22222222-0000-0000-0000-000000000001}");
  virtual std::wstring Name() = 0;
  virtual void rename(std::wstring name) = 0;
};

class named_item final : public object<named_item, INamedItem> {
 public:
  explicit named_item(std::wstring name) : name_(std::move(name)) {}
  std::wstring Name() override { return name_; }
  void rename(std::wstring name) override { name_ = std::move(name); }

 private:
  std::wstring name_;
};

class CollectionTest : public ::testing::Test {
 protected:
  CollectionTest() : list_([](INamedItem& item) { return item.Name(); }) {
    for (const wchar_t* name : {L"Alpha", L"Beta", L"Gamma"}) list_.add(make_object<named_item>(name));
  }
  std::wstring name_at(const _variant_t& index) { return list_.item(index)->Name(); }

  item_list<INamedItem> list_;
};

TEST_F(CollectionTest, PositionsCountFromOneAndKeysIgnoreCase) {
  EXPECT_EQ(name_at(1), L"Alpha");
  EXPECT_EQ(name_at(3L), L"Gamma");
  EXPECT_EQ(name_at(short{2}), L"Beta");
  EXPECT_EQ(name_at(2.5), L"Beta") << "reals are rounded half to even";
  EXPECT_EQ(name_at(L"gAMMA"), L"Gamma");
}

TEST_F(CollectionTest, IndexesThatNameNoItem) {
  for (const _variant_t& index :
       {_variant_t(0), _variant_t(4), _variant_t(-1), _variant_t(L"Delta"), _variant_t(L"")}) {
    EXPECT_FALSE(list_.find(index));
    try {
      list_.item(index);
      ADD_FAILURE() << "no error";
    } catch (const _com_error& e) {
      EXPECT_EQ(e.Error(), DISP_E_BADINDEX);
    }
  }
  for (const _variant_t& index : {_variant_t(), _variant_t::null()}) EXPECT_THROW(list_.find(index), _com_error);
}

TEST_F(CollectionTest, AKeyThatChangesIsFoundUnderItsNewText) {
  list_.item(1)->rename(L"Omega");
  EXPECT_FALSE(list_.find(L"Alpha"));
  EXPECT_EQ(name_at(L"omega"), L"Omega");
}

TEST_F(CollectionTest, RemoveByPositionOrKeyAndInsertKeepTheOrder) {
  EXPECT_EQ(list_.remove(L"beta")->Name(), L"Beta");
  list_.insert(0, make_object<named_item>(L"Zero"));
  EXPECT_EQ(list_.remove(3)->Name(), L"Gamma");
  ASSERT_EQ(list_.count(), 2u);
  EXPECT_EQ(name_at(1), L"Zero");
  EXPECT_EQ(name_at(2), L"Alpha");
  EXPECT_THROW(list_.remove(L"Gamma"), _com_error);
  EXPECT_EQ(list_.count(), 2u);
}

}  // namespace
}  // namespace platform::com
