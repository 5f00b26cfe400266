// Enumerators over a collection's items, the default member and a late-bound `for each`.
#include "platform/com/enumerator.h"

#include <gtest/gtest.h>

#include <array>

#include "platform/com/object.h"
#include "platform/com/tests/error_of.h"

namespace platform::com {
namespace {

// The items derive from IDispatch so that a late-bound walk can call Name on each one by name.
struct IShelfItem : IDispatch {
  QM_INTERFACE(IShelfItem, IDispatch, "{22222222-0000-0000-0000-000000000011}");
  virtual std::wstring Name() = 0;
};

class shelf_item final : public object<shelf_item, IShelfItem> {
 public:
  explicit shelf_item(std::wstring name) : name_(std::move(name)) {}
  std::wstring Name() override { return name_; }
  // The table late-bound calls by name consult for a shelf_item; the for-each test reaches Name
  // only through it.
  static std::span<const dispatch_member<shelf_item>> late_bound_members() {
    static constexpr std::array<dispatch_member<shelf_item>, 1> members{{
        {L"Name", invoke_kind::call, 0, 0,
         [](shelf_item& i, int, std::span<const _variant_t>) { return _variant_t(i.Name()); }},
    }};
    return members;
  }

 private:
  std::wstring name_;
};

// A collection as late-bound clients know one: Count, Item as the default member, NewEnum.
class shelf final : public object<shelf, IDispatch> {
 public:
  static std::span<const dispatch_member<shelf>> late_bound_members() {
    // shelf writes no Invoke, so this table answers both names and dispatch identifiers; Item
    // takes exactly one argument, a position or a key, and carries DISPID_VALUE, which makes it
    // the default member.
    static constexpr std::array<dispatch_member<shelf>, 3> members{{
        {L"Count", invoke_kind::call, 0, 0,
         [](shelf& s, int, std::span<const _variant_t>) {
           return _variant_t::of_i4(static_cast<int>(s.list.count()));
         }},
        {L"Item", invoke_kind::call, 1, 1,
         [](shelf& s, int, std::span<const _variant_t> a) { return object_variant(s.list.item(argument(a, 0))); }, 0, 0,
         DISPID_VALUE},
        {L"NewEnum", invoke_kind::call, 0, 0,
         [](shelf& s, int, std::span<const _variant_t>) {
           // Each NewEnum makes a new enumerator over the list and hands it out as VT_UNKNOWN; its
           // DISPID_NEWENUM is what for_each_item needs, since an object without one fails.
           return _variant_t(com_ptr<IUnknown>(make_enumerator(s.list)), VT_UNKNOWN);
         },
         0, 0, DISPID_NEWENUM},
    }};
    return members;
  }

  item_list<IShelfItem> list{[](IShelfItem& item) { return item.Name(); }};
};

// Without a table: no member by name, none by dispatch identifier.
class bare final : public object<bare, IDispatch> {};

com_ptr<shelf> shelf_of(std::initializer_list<const wchar_t*> names) {
  auto made = make_object<shelf>();
  for (const wchar_t* name : names) made->list.add(make_object<shelf_item>(name));
  return made;
}

// Unwraps each variant to IShelfItem; a variant holding no object throws.
std::vector<std::wstring> names_of(const std::vector<_variant_t>& items) {
  std::vector<std::wstring> names;
  for (const auto& item : items) names.push_back(variant_object<IShelfItem>(item)->Name());
  return names;
}

using testing::error_of;

using names = std::vector<std::wstring>;

// Next(2) gives A and B with S_OK; the second Next(2) finds only C, appends it and answers
// S_FALSE; at the end Next(1) adds nothing.
TEST(Enumerator, NextGivesTheItemsInOrderAndSaysWhenTheEndCameFirst) {
  const auto enumerator = make_enumerator(shelf_of({L"A", L"B", L"C"})->list);
  std::vector<_variant_t> items;
  EXPECT_EQ(enumerator->Next(2, items), S_OK);
  EXPECT_EQ(names_of(items), (names{L"A", L"B"}));
  EXPECT_EQ(enumerator->Next(2, items), S_FALSE);
  EXPECT_EQ(names_of(items), (names{L"A", L"B", L"C"})) << "appended";
  EXPECT_EQ(enumerator->Next(1, items), S_FALSE);
  EXPECT_EQ(items.size(), 3u);
}

TEST(Enumerator, SkipResetAndCloneMoveEachPositionOnItsOwn) {
  const auto enumerator = make_enumerator(shelf_of({L"A", L"B", L"C", L"D"})->list);
  EXPECT_EQ(enumerator->Skip(1), S_OK);
  // Made after skipping A, so the clone stands before B like the original, but moves on its own.
  const auto clone = enumerator->Clone();
  std::vector<_variant_t> items;
  EXPECT_EQ(enumerator->Next(1, items), S_OK);
  EXPECT_EQ(names_of(items), (names{L"B"}));

  items.clear();
  EXPECT_EQ(clone->Skip(1), S_OK);
  EXPECT_EQ(clone->Next(1, items), S_OK);
  EXPECT_EQ(names_of(items), (names{L"C"})) << "the clone starts where the original stood";

  // The original stands after B, with C and D left; skipping 5 runs past the end and answers
  // S_FALSE, after which Next gives nothing.
  EXPECT_EQ(enumerator->Skip(5), S_FALSE) << "past the end";
  items.clear();
  EXPECT_EQ(enumerator->Next(1, items), S_FALSE);
  EXPECT_TRUE(items.empty());
  // Reset returns to before the first item.
  enumerator->Reset();
  EXPECT_EQ(enumerator->Next(1, items), S_OK);
  EXPECT_EQ(names_of(items), (names{L"A"}));
}

// The enumerator keeps the items as they were when made: after removing A and adding C the list is
// B, C, yet the walk still gives A, B.
TEST(Enumerator, AWalkIsNotDisturbedByChangesToTheCollection) {
  const auto collection = shelf_of({L"A", L"B"});
  const auto enumerator = make_enumerator(collection->list);
  collection->list.remove(_variant_t(1));
  collection->list.add(make_object<shelf_item>(L"C"));
  std::vector<_variant_t> items;
  EXPECT_EQ(enumerator->Next(3, items), S_FALSE);
  EXPECT_EQ(names_of(items), (names{L"A", L"B"}));
}

TEST(Enumerator, ForEachWalksACollectionLateBound) {
  const auto collection = shelf_of({L"A", L"B", L"C"});
  names walked;
  // Each item arrives as a variant and its Name is reached by a late-bound call.
  for_each_item(collection.get(), [&](const _variant_t& item) { walked.push_back(invoke(item, L"Name").text()); });
  EXPECT_EQ(walked, (names{L"A", L"B", L"C"}));

  walked.clear();
  for_each_item(shelf_of({}).get(), [&](const _variant_t&) { walked.push_back(L"?"); });
  EXPECT_TRUE(walked.empty()) << "an empty collection";
}

TEST(Dispatch, TheDefaultMemberAnswersItsDispatchIdentifierAndItsName) {
  const auto collection = shelf_of({L"A", L"B"});
  // DISPID_VALUE with 2 picks position 2, B; by the name item the key a matches A without regard
  // to case.
  EXPECT_EQ(variant_object<IShelfItem>(invoke_member(collection.get(), DISPID_VALUE, {_variant_t(2)}))->Name(), L"B");
  EXPECT_EQ(variant_object<IShelfItem>(invoke(collection.get(), L"item", {_variant_t(L"a")}))->Name(), L"A");
  EXPECT_EQ(invoke(collection.get(), L"NewEnum").vt(), VT_UNKNOWN) << "the enumerator by its name too";
}

TEST(Dispatch, DispatchIdentifiersThatNameNoMember) {
  const auto collection = shelf_of({L"A"});
  const auto plain = make_object<bare>();
  struct test_case {
    const char* what;
    std::function<void()> call;
    HRESULT expected;
  };
  // DISPID_UNKNOWN names no row; a put on the default member fails because Item has only a call
  // row; position 2 is beyond a count of 1; bare has neither a default member nor an enumerator.
  const test_case cases[] = {
      {"an identifier no row has", [&] { invoke_member(collection.get(), 7); }, DISP_E_MEMBERNOTFOUND},
      {"by name only", [&] { invoke_member(collection.get(), DISPID_UNKNOWN); }, DISP_E_MEMBERNOTFOUND},
      {"a put on the default member",
       [&] {
         const std::array<_variant_t, 2> index_and_value{_variant_t(1), _variant_t(2)};
         collection->invoke_member(DISPID_VALUE, invoke_kind::put, index_and_value);
       },
       DISP_E_MEMBERNOTFOUND},
      {"the default member without its index", [&] { invoke_member(collection.get(), DISPID_VALUE); },
       DISP_E_BADPARAMCOUNT},
      {"a position beyond the count", [&] { invoke_member(collection.get(), DISPID_VALUE, {_variant_t(2)}); },
       DISP_E_BADINDEX},
      {"an object without a table", [&] { invoke_member(plain.get(), DISPID_VALUE, {_variant_t(1)}); },
       DISP_E_MEMBERNOTFOUND},
      {"for each over an object that has no enumerator", [&] { for_each_item(plain.get(), [](const _variant_t&) {}); },
       DISP_E_MEMBERNOTFOUND},
      {"a call on nothing", [&] { invoke_member(nullptr, DISPID_VALUE); }, E_POINTER},
  };
  for (const auto& c : cases) EXPECT_EQ(error_of(c.call), c.expected) << c.what;
}

}  // namespace
}  // namespace platform::com
