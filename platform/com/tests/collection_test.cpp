// Collections counting from 1, taking a position or a key.
#include "platform/com/collection.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/com/object.h"
#include "platform/text/text.h"

namespace platform::com {
namespace {

// Interface of the listed items: Name gives the text that the list's key function reads, and
// rename lets a test change that key while the item stays listed.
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
  // The key of each item is its Name; Alpha, Beta and Gamma take positions 1, 2 and 3 in the order
  // they are added.
  CollectionTest() : list_([](INamedItem& item) { return item.Name(); }) {
    for (const wchar_t* name : {L"Alpha", L"Beta", L"Gamma"}) list_.add(make_object<named_item>(name));
  }
  // The index is either a position or a key; item throws DISP_E_BADINDEX when nothing matches, so
  // a failed look-up here ends the test with an error rather than a null.
  std::wstring name_at(const _variant_t& index) { return list_.item(index)->Name(); }

  item_list<INamedItem> list_;
};

TEST_F(CollectionTest, PositionsCountFromOneAndKeysIgnoreCase) {
  EXPECT_EQ(name_at(1), L"Alpha");
  EXPECT_EQ(name_at(3L), L"Gamma");
  EXPECT_EQ(name_at(short{2}), L"Beta");
  // 2.5 lies halfway between 2 and 3 and rounds to the even 2, hence Beta.
  EXPECT_EQ(name_at(2.5), L"Beta") << "reals are rounded half to even";
  EXPECT_EQ(name_at(L"gAMMA"), L"Gamma");
}

TEST_F(CollectionTest, IndexesThatNameNoItem) {
  // 0 and -1 fall before the first position and 4 after the last of three; Delta and the empty
  // text match no key. For each of them find answers nothing and item throws.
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
  // An empty or null variant is neither a position nor a key, so find itself throws for these
  // instead of answering nothing.
  for (const _variant_t& index : {_variant_t(), _variant_t::null()}) EXPECT_THROW(list_.find(index), _com_error);
}

TEST(ChangingKeys, AKeyThatChangesIsFoundUnderItsNewText) {
  // Beyond the size up to which a list is walked anyway.
  item_list<INamedItem> list([](INamedItem& item) { return item.Name(); }, listed_keys::changing);
  // Tool 0 to Tool 39 take positions 1 to 40, while find_place answers a place counted from 0, so
  // position 30 holds Tool 29 at place 29.
  for (int i = 0; i < 40; ++i) list.add(make_object<named_item>(L"Tool " + std::to_wstring(i)));
  EXPECT_EQ(list.item(L"tool 30")->Name(), L"Tool 30");
  // Position 30 holds Tool 29, which becomes Omega; position 31 holds Tool 30, which becomes a
  // second Tool 1 at place 30.
  list.item(30)->rename(L"Omega");
  list.item(31)->rename(L"Tool 1");
  EXPECT_FALSE(list.find(L"Tool 29"));
  EXPECT_EQ(list.find_place(L"omega"), 29u);
  // Both the original Tool 1 at place 1 and the renamed item at place 30 match; the lower place
  // wins.
  EXPECT_EQ(list.find_place(L"TOOL 1"), 1u) << "the first in list order";
  // Position 2 holds the original Tool 1; once it is renamed, the only Tool 1 left is the one at
  // place 30.
  list.item(2)->rename(L"Renamed");
  EXPECT_EQ(list.find_place(L"tool 1"), 30u);
}

TEST_F(CollectionTest, RemoveByPositionOrKeyAndInsertKeepTheOrder) {
  // Removing by key leaves Alpha, Gamma; insert takes a place counted from 0, so Zero goes to the
  // front, giving Zero, Alpha, Gamma, and position 3 is then Gamma.
  EXPECT_EQ(list_.remove(L"beta")->Name(), L"Beta");
  list_.insert(0, make_object<named_item>(L"Zero"));
  EXPECT_EQ(list_.remove(3)->Name(), L"Gamma");
  ASSERT_EQ(list_.count(), 2u);
  EXPECT_EQ(name_at(1), L"Zero");
  EXPECT_EQ(name_at(2), L"Alpha");
  // Removing a key that is already gone throws and leaves the count unchanged.
  EXPECT_THROW(list_.remove(L"Gamma"), _com_error);
  EXPECT_EQ(list_.count(), 2u);
}

// A list of fixed keys beyond the size up to which it is walked keeps an index; whatever is added,
// inserted and removed, a look-up finds what a walk over the items in order finds.
class IndexedKeys : public ::testing::Test {
 protected:
  // The place a walk finds: the first item whose key equals without regard to case.
  std::optional<std::size_t> walked_place(const std::wstring& key) const {
    // Reads the items through at() with places counted from 0, the same numbering find_place
    // answers.
    for (std::size_t place = 0; place < list_.count(); ++place)
      if (keys_equal_ignoring_case(list_.at(place)->Name(), key)) return place;
    return std::nullopt;
  }
  // Checks both look-ups by key against the walk: find_place must give the same place, and
  // find_key the very object at that place, or null when the walk finds none; after names the step
  // in the failure message.
  void expect_as_walked(const std::vector<std::wstring>& keys, const std::string& after) const {
    for (const auto& key : keys) {
      const auto expected = walked_place(key);
      EXPECT_EQ(list_.find_place(_variant_t(key)), expected)
          << "key \"" << platform::text::wide_to_utf8(key) << "\" after " << after;
      const com_ptr<INamedItem> found = list_.find_key(key);
      EXPECT_EQ(found.get(), expected ? list_.at(*expected).get() : nullptr);
    }
  }

  // No listed_keys argument is given, so the list is one of fixed keys and keeps the index the
  // class comment speaks of once it is large enough.
  item_list<INamedItem> list_{[](INamedItem& item) { return item.Name(); }};
};

TEST_F(IndexedKeys, TheFirstInListOrderAfterInsertionsAndRemovals) {
  // Keys that repeat, in another letter case too ("Äxt" and "äXT" are one key), and an object
  // listed twice.
  const std::vector<std::wstring> keys{L"Alpha",    L"ALPHA", L"Beta",  L"\u00c4xt",
                                       L"\u00e4XT", L"Gamma", L"alpha", L"Delta"};
  // 30 fillers plus Twice make 31 items, beyond the size up to which the list is walked.
  for (int i = 0; i < 30; ++i) list_.add(make_object<named_item>(L"Filler " + std::to_wstring(i)));
  const auto twice = make_object<named_item>(L"Twice");
  list_.add(twice);
  std::vector<std::wstring> looked_up = keys;
  // Filler 31 (the fillers run 0 to 29), the empty text and the prefix Alph are never added and
  // must find nothing; filler 7 checks that case is ignored.
  looked_up.insert(looked_up.end(), {L"Twice", L"filler 7", L"Filler 31", L"", L"Alph"});
  expect_as_walked(looked_up, "filling");

  // A fixed sequence of steps that covers the end, the front and the middle of the list.
  std::uint32_t state = 12345;
  // A linear congruential generator with a fixed seed, so every run takes the same 300 steps; the
  // bits above the lowest 16 are reduced modulo bound, giving 0 to bound - 1.
  const auto next = [&](std::uint32_t bound) {
    state = state * 1103515245u + 12345u;
    return (state >> 16) % bound;
  };
  for (int step = 0; step < 300; ++step) {
    const std::wstring key = keys[next(static_cast<std::uint32_t>(keys.size()))];
    switch (next(6)) {
      case 0: list_.add(make_object<named_item>(key)); break;
      // A place from 0 to count inclusive, so an insertion can land at the front, in the middle or
      // after the last item.
      case 1: list_.insert(next(static_cast<std::uint32_t>(list_.count()) + 1), make_object<named_item>(key)); break;
      // Lists the same object again, so find_key has to return it whichever of its places comes
      // first.
      case 2: list_.insert(next(static_cast<std::uint32_t>(list_.count()) + 1), twice); break;
      case 3:
        // Removals by position in this case and the last one only happen above 20 items, so the
        // list does not shrink toward empty over the 300 steps.
        if (list_.count() > 20)
          list_.remove(_variant_t(static_cast<int>(next(static_cast<std::uint32_t>(list_.count())) + 1)));
        break;
      case 4:
        // Removes by key only after find reports a match, because remove throws for a key that
        // names no item.
        if (list_.find(_variant_t(key))) list_.remove(_variant_t(key));
        break;
      case 5:
        // remove_at takes a place counted from 0, so count - 1 is the last item.
        if (list_.count() > 20) list_.remove_at(list_.count() - 1);
        break;
    }
    expect_as_walked(looked_up, "step " + std::to_string(step));
    // Stops at the first failing step so that one broken index does not repeat its mismatches for
    // every later step.
    if (HasFailure()) return;
  }
}

// The list promises fixed keys, yet two items are renamed after the index exists; removing them
// must still leave look-ups agreeing with a walk.
TEST_F(IndexedKeys, AnItemRenamedAgainstTheListsPromiseLeavesItSoundWhenItGoes) {
  for (int i = 0; i < 40; ++i) list_.add(make_object<named_item>(L"Tool " + std::to_wstring(i)));
  ASSERT_TRUE(list_.find(L"tool 5"));  // the index is made
  list_.item(7)->rename(L"Renamed");   // a fixed key changed while listed
  // Position 40 is the last item, Tool 39.
  list_.item(40)->rename(L"Last");
  list_.remove(7);
  // count - 1 is the place of the item renamed Last.
  list_.remove_at(list_.count() - 1);
  // Tool 6 (renamed) and Tool 39 (renamed Last) are gone, so neither old nor new names may be
  // found; Tool 5 and Tool 38 remain.
  expect_as_walked({L"Tool 5", L"Tool 6", L"Renamed", L"Last", L"Tool 38", L"Tool 39"}, "removing them");
  // 40 items less the two removed.
  EXPECT_EQ(list_.count(), 38u);
}

TEST_F(IndexedKeys, ALookUpAfterClearingFindsOnlyWhatCameAfter) {
  for (int i = 0; i < 40; ++i) list_.add(make_object<named_item>(L"Tool " + std::to_wstring(i)));
  ASSERT_TRUE(list_.find(L"tool 39"));
  // Clearing has to drop the index as well: after refilling past the walking size, Tool 39 must
  // not be found through a stale entry.
  list_.clear();
  EXPECT_FALSE(list_.find(L"tool 39"));
  for (int i = 0; i < 40; ++i) list_.add(make_object<named_item>(L"Other " + std::to_wstring(i)));
  EXPECT_FALSE(list_.find(L"tool 39"));
  // Other 39 is the fortieth item added, at place 39.
  EXPECT_EQ(list_.find_place(L"OTHER 39"), 39u);
}

}  // namespace
}  // namespace platform::com
