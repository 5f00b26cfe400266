// The tool-list and machine pickers.
#include "picker/db/record_iterator.h"
#include "picker/tests/picker_test_support.h"
#include "picker/tests/recording_views.h"
#include "platform/window/message_box.h"

namespace qmte::testing {
namespace {

using platform::_variant_t;
namespace window = platform::window;

// The fixture gives each test one list view and a presenter that open() can rebuild, and routes
// message boxes into boxes_ instead of onto a screen.
class ListPicker : public picker_database {
 protected:
  // The view is attached before initialize, because initialize fills the caption, the columns and
  // the rows the tests then read.
  void open(list_kind kind) {
    // Emplacing replaces any earlier presenter, so one test may open both kinds in turn against
    // the same view.
    picker_.emplace(kind, db_);
    picker_->attach(view_);
    picker_->initialize();
  }
  // The Admin row's active tool list and active machine, in that order; indexing the first row
  // needs that row to exist.
  std::vector<_variant_t> active() {
    return rows(connect(), L"SELECT * FROM UserSettings WHERE UserID = 'Admin'",
                {L"ActiveToolListNr", L"ActiveMachineNr"})[0];
  }

  window::recording_sink boxes_;
  // Members are built in declaration order, so boxes_ exists before the sink that refers to it.
  window::scoped_message_sink sink_{boxes_};
  recording_list_view view_;
  std::optional<list_picker_presenter> picker_;
};

// There are two tool lists; searching "1002" leaves one, and selecting it enables OK.
TEST_F(ListPicker, ToolListsOpenWithEveryListAndRecordTheChoice) {
  open(list_kind::tool_lists);
  EXPECT_EQ(view_.caption, L"Search for Tool Lists");
  EXPECT_EQ(view_.columns, (std::vector<std::wstring>{L"List name", L"Description", L"NC program", L"Machine"}));
  ASSERT_EQ(view_.rows.size(), 2u);
  EXPECT_EQ(view_.rows[1], (std::vector<std::wstring>{L"1002", L"Shaft, turning", L"O2002", L"Index G200"}));
  EXPECT_FALSE(view_.ok_enabled);

  view_.search = L"1002";
  picker_->on_search();
  ASSERT_EQ(view_.rows.size(), 1u);
  view_.selected = 0;
  picker_->on_selection_changed();
  EXPECT_TRUE(view_.ok_enabled);
  picker_->on_ok();
  EXPECT_EQ(view_.ended_with, window::IDOK);
  // The list named 1002 is recorded as number 2, both in the selection and in the settings row.
  EXPECT_EQ(picker_->GetSelection(), 2);
  EXPECT_EQ(active()[0], _variant_t::of_i4(2));
}

TEST_F(ListPicker, OkNeedsASelectedRow) {
  open(list_kind::machines);
  EXPECT_EQ(view_.caption, L"Search for Machines");
  EXPECT_EQ(view_.columns, (std::vector<std::wstring>{L"Machine", L"Remark"}));
  EXPECT_EQ(view_.rows.size(), 3u);
  EXPECT_FALSE(view_.ok_enabled);
  view_.selected = 1;
  picker_->on_selection_changed();
  EXPECT_TRUE(view_.ok_enabled);

  // A search that empties the list takes the earlier choice with it.
  view_.search = L"nothing like this";
  picker_->on_search();
  EXPECT_TRUE(view_.rows.empty());
  EXPECT_FALSE(view_.ok_enabled);
}

// With no row selected, neither OK nor a double click ends the dialog or writes; the selection
// stays -1.
TEST_F(ListPicker, OkWithNothingSelectedStoresNothing) {
  for (list_kind kind : {list_kind::tool_lists, list_kind::machines}) {
    open(kind);
    const auto before = active();
    picker_->on_ok();
    picker_->on_double_click();
    EXPECT_FALSE(view_.ended_with.has_value());
    EXPECT_EQ(picker_->GetSelection(), -1);
    EXPECT_EQ(active(), before);
  }
}

// A double click on the third machine records machine 3 and ends with IDOK.
TEST_F(ListPicker, DoubleClickConfirmsAndCancelStoresNothing) {
  open(list_kind::machines);
  view_.selected = 2;
  picker_->on_double_click();
  EXPECT_EQ(view_.ended_with, window::IDOK);
  EXPECT_EQ(active()[1], _variant_t::of_i4(3));

  open(list_kind::tool_lists);
  // The view is shared by both opens and still holds the IDOK of the first.
  view_.ended_with.reset();
  view_.selected = 0;
  picker_->on_cancel();
  EXPECT_EQ(view_.ended_with, window::IDCANCEL);
  EXPECT_EQ(picker_->GetSelection(), -1);
  // Cancel leaves the active tool list at 1, its value before the test.
  EXPECT_EQ(active()[0], _variant_t::of_i4(1));
}

// With the settings rows deleted, the write finds no row, so OK shows a box and the dialog and its
// rows stay as they were.
TEST_F(ListPicker, AFailedWriteKeepsTheDialogOpen) {
  open(list_kind::tool_lists);
  execute(L"DELETE FROM UserSettings");
  view_.selected = 0;
  picker_->on_ok();
  EXPECT_FALSE(view_.ended_with.has_value());
  ASSERT_EQ(boxes_.requests().size(), 1u);
  EXPECT_EQ(boxes_.requests()[0].caption, L"Choice not recorded");
  EXPECT_EQ(boxes_.requests()[0].text,
            L"The database has no settings row for this user, so the choice cannot be recorded.");
  EXPECT_EQ(boxes_.requests()[0].style, window::MB_OK | window::MB_ICONERROR);
  EXPECT_EQ(view_.rows.size(), 2u);
}

// Dropping the table before open makes the first search fail; the box text is not fixed, only that
// it is present.
TEST_F(ListPicker, AFailedSearchIsShown) {
  execute(L"DROP TABLE Machines");
  open(list_kind::machines);
  ASSERT_EQ(boxes_.requests().size(), 1u);
  EXPECT_EQ(boxes_.requests()[0].caption, L"Search failed");
  EXPECT_FALSE(boxes_.requests()[0].text.empty());
  EXPECT_TRUE(view_.rows.empty());
}

}  // namespace
}  // namespace qmte::testing
