// The class selector and the tree of classes under their groups.
#include "picker/db/queries.h"
#include "picker/db/record_iterator.h"
#include "picker/settings/recent_classes.h"
#include "picker/tests/picker_test_support.h"
#include "picker/tests/recording_views.h"
#include "platform/window/message_box.h"

namespace qmte::testing {
namespace {

using qmdb::class_row;

// build_class_tree sorts each level by name regardless of case ("drilling" before "Milling"),
// keeps a group without classes ("Empty"), and leaves out a group whose parent is no top row
// (parent 7) and a class whose group is missing (group 42). Ids repeat across levels, e.g. top 2
// and group 2.
TEST(ClassTreeTest, ThreeLevelsSortedByName) {
  const std::vector<class_row> tops{{2, L"Milling", -1}, {1, L"drilling", -1}};
  const std::vector<class_row> groups{{3, L"Thread mills", 2}, {2, L"End mills", 2}, {6, L"Empty", 2}, {9, L"Lost", 7}};
  const std::vector<class_row> classes{
      {5, L"thread mill", 3}, {2, L"End mill", 2}, {4, L"Ball mill", 2}, {8, L"Orphan", 42}};
  const std::vector<class_tree_node> expected{
      {1, L"drilling", {}},
      {2,
       L"Milling",
       {{6, L"Empty", {}},
        {2, L"End mills", {{4, L"Ball mill", {}}, {2, L"End mill", {}}}},
        {3, L"Thread mills", {{5, L"thread mill", {}}}}}},
  };
  EXPECT_EQ(build_class_tree(tops, groups, classes), expected);
}

// Reads every class row from the test database before the presenter is built; the members' order
// matters, since presenter_ is initialised with classes_ and recent_, and view_ with presenter_.
class ClassSelector : public picker_database {
 protected:
  ClassSelector() {
    for (const class_row& row : qmdb::records<class_row>(db_, qmdb::classes_sql())) classes_.push_back(row);
  }
  // The view is attached before initialize, so what initialize shows is recorded in view_.
  void open() {
    presenter_.attach(view_);
    presenter_.initialize();
  }

  std::vector<class_row> classes_;
  RecentClasses recent_;
  class_selector_presenter presenter_{classes_, db_, recent_};
  recording_selector_view view_{presenter_};
};

TEST_F(ClassSelector, WithoutRecentClassesNothingIsChosen) {
  open();
  EXPECT_EQ(view_.caption, L"Quillmark Class Selector");
  ASSERT_EQ(view_.tree.size(), 3u);
  EXPECT_EQ(view_.tree[1].name, L"Milling");
  EXPECT_EQ(view_.tree[1].children.size(), 3u);  // "Fixtures" too, which holds only the probe
  EXPECT_TRUE(view_.recent.empty());
  EXPECT_FALSE(view_.ok_enabled);

  // The item names a group, not a class, so neither OK nor a double click ends the dialog.
  presenter_.on_tree_selection_changed(class_tree_item{2, 2});  // a group
  EXPECT_FALSE(view_.ok_enabled);
  presenter_.on_tree_double_click(class_tree_item{2, 2});
  EXPECT_FALSE(view_.ended_with.has_value());
  presenter_.on_ok();
  EXPECT_FALSE(view_.ended_with.has_value());

  presenter_.on_tree_selection_changed(class_tree_item{3, 3});
  EXPECT_TRUE(view_.ok_enabled);
  presenter_.on_ok();
  EXPECT_EQ(view_.ended_with, platform::window::IDOK);
  EXPECT_EQ(presenter_.GetSelectedClass(), 3);
  // Confirming class 3 also puts it at the front of recent_.
  EXPECT_EQ(recent_[0].id, 3);
}

TEST_F(ClassSelector, TheMostRecentClassIsChosenInTheTree) {
  recent_.Add(6, qmdb::class_names(db_));
  recent_.Add(2, qmdb::class_names(db_));
  open();
  // Added 6 then 2, so 2 ("End mill") comes first and is the class chosen in the tree at start.
  EXPECT_EQ(view_.recent, (std::vector<std::wstring>{L"End mill", L"Boring bar"}));
  EXPECT_EQ(view_.recent_row, 0u);
  EXPECT_EQ(view_.tree_class, 2);
  EXPECT_TRUE(view_.ok_enabled);
  // Row 1 of the recent list is class 6; a double click there confirms it and moves it to the
  // front.
  presenter_.on_recent_double_click(1);
  EXPECT_EQ(view_.ended_with, platform::window::IDOK);
  EXPECT_EQ(presenter_.GetSelectedClass(), 6);
  EXPECT_EQ(recent_[0].id, 6);
}

}  // namespace
}  // namespace qmte::testing
