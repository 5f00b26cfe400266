// The tool search: filters, sort, selection and the state it keeps between runs.
#include "picker/db/queries.h"
#include "picker/settings/recent_classes.h"
#include "picker/settings/registry_key.h"
#include "picker/tests/picker_test_support.h"
#include "picker/tests/recording_views.h"
#include "platform/window/message_box.h"

namespace qmte::testing {
namespace {

using platform::_variant_t;
using platform::registry::hive_id;
namespace window = platform::window;

// Builds the tool search presenter over the test database, the recent classes and the scripted
// kit, with message boxes captured in boxes_.
class ToolSearch : public picker_database {
 protected:
  // The view is attached before initialize so that everything initialize sends reaches it; calling
  // open again replaces both objects, which is how a test starts a second run over the same
  // registry and recent classes.
  void open(std::int32_t initial_class = -1, qmdb::number_format format = {}) {
    presenter_.emplace(initial_class, db_, recent_, kit_, format);
    view_.emplace(*presenter_);
    presenter_->attach(*view_);
    presenter_->initialize();
  }
  // -7 is the default, so a result of -7 means the presenter never stored that value.
  std::int32_t stored(std::wstring_view name) {
    return registry(hive_id::current_user, tool_search_key).ReadDWORD(name, -7);
  }
  // The tool numbers the list shows, read as the list reads them.
  std::vector<std::wstring> shown_numbers() {
    // The presenter only has cell text for rows it was hinted, so the whole range is hinted first;
    // a row with no text shows as "?".
    presenter_->on_cache_hint(0, view_->rows - 1);
    std::vector<std::wstring> numbers;
    for (std::int32_t row = 0; row < view_->rows; ++row)
      numbers.push_back(presenter_->cell_text(row, 4).value_or(L"?"));
    return numbers;
  }

  // Members are built in declaration order, so boxes_ exists before sink_ is constructed with it.
  window::recording_sink boxes_;
  window::scoped_message_sink sink_{boxes_};
  scripted_kit kit_;
  RecentClasses recent_;
  // Optionals let each test prepare the database and recent classes first, and only then build
  // these in open with its own arguments.
  std::optional<tool_search_presenter> presenter_;
  std::optional<recording_search_view> view_;
};

// With no stored state and no recent classes, the first class by name, Boring bar (6), is chosen,
// and its one tool, 2003, is listed with nothing selected.
TEST_F(ToolSearch, FirstRunWithoutStoredState) {
  open();
  EXPECT_EQ(view_->texts.caption, L"Tool Assembly by Class Selector");
  EXPECT_EQ(view_->texts.columns.size(), 7u);
  EXPECT_EQ(view_->dimension_chars, L"0123456789..");
  EXPECT_EQ(view_->filters, tool_search_filters{});
  EXPECT_EQ(view_->machines, (std::vector<combo_entry>{{L"DMU 50", 1}, {L"Index G200", 2}}));
  EXPECT_EQ(view_->machine, std::nullopt);
  EXPECT_TRUE(view_->machines_enabled);
  EXPECT_EQ(view_->recent_count, 0u);
  EXPECT_EQ(view_->classes.front(), (combo_entry{L"Boring bar", 6}));
  EXPECT_EQ(view_->class_index, 0u);
  EXPECT_EQ(view_->sort, std::make_pair(0, false));
  EXPECT_EQ(shown_numbers(), std::vector<std::wstring>{L"2003"});
  EXPECT_EQ(view_->found_count, L"1/9");
  EXPECT_FALSE(view_->ok_enabled);
  EXPECT_FALSE(view_->search_enabled);
  ASSERT_FALSE(view_->drawings.empty());
  EXPECT_TRUE(view_->drawings.back().is_empty());
  EXPECT_FALSE(view_->busy);
  EXPECT_EQ(presenter_->GetSelectedTool(), -1);
}

// Class 3 was added last, so it heads the combo ahead of 2, followed by the others by name;
// recent_count 2 places the separator, and the ',' format turns the first column into "7,6".
TEST_F(ToolSearch, RecentClassesHeadTheCombo) {
  recent_.Add(2, qmdb::class_names(db_));
  recent_.Add(3, qmdb::class_names(db_));
  open(3, {L',', L'.', "\3"});
  EXPECT_EQ(view_->dimension_chars, L"0123456789.,");
  EXPECT_EQ(view_->recent_count, 2u);
  EXPECT_EQ(view_->classes[0], (combo_entry{L"Thread mill", 3}));
  EXPECT_EQ(view_->classes[1], (combo_entry{L"End mill", 2}));
  EXPECT_EQ(view_->classes[2], (combo_entry{L"Boring bar", 6}));
  EXPECT_EQ(view_->classes.size(), 9u);
  EXPECT_EQ(view_->class_index, 0u);
  EXPECT_EQ(shown_numbers(), std::vector<std::wstring>{L"1003"});
  EXPECT_EQ(presenter_->cell_text(0, 0), L"7,6");
}

// Editing a filter only enables Search, and the rows stay at 2 until on_search runs. Ticking all
// classes re-lists at once and disables the combo, while an option click only enables Search
// again.
TEST_F(ToolSearch, FiltersApplyOnSearch) {
  recent_.Add(2, qmdb::class_names(db_));
  open(2);
  EXPECT_EQ(shown_numbers(), (std::vector<std::wstring>{L"1004", L"1002"}));
  view_->filters.dmc = L"10";
  presenter_->on_filter_changed();
  EXPECT_TRUE(view_->search_enabled);
  EXPECT_EQ(view_->rows, 2);
  presenter_->on_search();
  EXPECT_FALSE(view_->search_enabled);
  EXPECT_EQ(shown_numbers(), std::vector<std::wstring>{L"1002"});

  view_->filters.show_all_classes = true;
  presenter_->on_all_classes_clicked();
  EXPECT_FALSE(view_->classes_enabled);
  EXPECT_EQ(shown_numbers(), (std::vector<std::wstring>{L"1002", L"2005", L"2003"}));

  view_->filters.with_cut_data = true;
  view_->filters.dmc = L"";
  presenter_->on_option_clicked();
  EXPECT_TRUE(view_->search_enabled);
  presenter_->on_search();
  EXPECT_EQ(view_->rows, 8);
}

// The bad number in the Nr filter produces an empty list, exactly one message box with that text
// and caption, and a log line.
TEST_F(ToolSearch, ANonNumberFilterIsShownAndFindsNothing) {
  open();
  view_->filters.nr = L"12a";
  presenter_->on_search();
  EXPECT_EQ(view_->rows, 0);
  ASSERT_EQ(boxes_.requests().size(), 1u);
  EXPECT_EQ(boxes_.requests()[0].text, L"The filter value \"12a\" is not a number.");
  EXPECT_EQ(boxes_.requests()[0].caption, L"Search failed");
  EXPECT_TRUE(logs_.app_has("Query failed. Error: "));
}

// A second click on the same column reverses the order; a click on another column keeps the
// current direction, giving (1, true).
TEST_F(ToolSearch, ColumnClicksSortAndReverse) {
  open();
  view_->filters.show_all_classes = true;
  presenter_->on_all_classes_clicked();
  presenter_->on_column_click(4);
  EXPECT_EQ(view_->sort, std::make_pair(4, false));
  EXPECT_EQ(shown_numbers().front(), L"1001");
  presenter_->on_column_click(4);
  EXPECT_EQ(view_->sort, std::make_pair(4, true));
  EXPECT_EQ(shown_numbers().front(), L"2005");
  presenter_->on_column_click(1);
  EXPECT_EQ(view_->sort, std::make_pair(1, true));
  EXPECT_EQ(shown_numbers().front(), L"1001");  // CLength 43
}

// Drawing bytes are stored for 1002 so the test can check that the view receives the selected
// tool's bytes. Row 1 is 1002, the selection follows it through the re-sort, and a search that
// drops it clears the selection, OK and the drawing.
TEST_F(ToolSearch, TheSelectedToolIsShownAndFoundAgain) {
  connect()->Execute(L"UPDATE Tools SET Drawing = ? WHERE Nr = 1002", platform::ado::adCmdText,
                     std::vector<_variant_t>{_variant_t(std::vector<std::uint8_t>{7, 8})});
  open(2);
  shown_numbers();
  view_->click_row(1);
  EXPECT_EQ(presenter_->GetSelectedTool(), 1002);
  EXPECT_EQ(view_->drawings.back().bytes(), (std::vector<std::uint8_t>{7, 8}));
  EXPECT_TRUE(view_->ok_enabled);

  presenter_->on_column_click(0);  // DMC descending: 1002 first
  EXPECT_EQ(view_->selected, 0);
  EXPECT_EQ(presenter_->GetSelectedTool(), 1002);

  view_->filters.dmc = L"13";
  presenter_->on_search();
  EXPECT_EQ(presenter_->GetSelectedTool(), -1);
  EXPECT_FALSE(view_->ok_enabled);
  EXPECT_TRUE(view_->drawings.back().is_empty());
}

// With 300 characters in the description, the cell shows only 260, and only after the row has been
// hinted.
TEST_F(ToolSearch, LongTextsAreCutForTheList) {
  connect()->Execute(L"UPDATE Tools SET Descript = ? WHERE Nr = 2003", platform::ado::adCmdText,
                     std::vector<_variant_t>{_variant_t(std::wstring(300, L'x'))});
  open();
  EXPECT_EQ(presenter_->cell_text(0, 5), std::nullopt);  // not read yet
  presenter_->on_cache_hint(0, 0);
  EXPECT_EQ(presenter_->cell_text(0, 5), std::wstring(260, L'x'));
}

// Cancel stores neither the option nor the sort and adds no recent class, but the machine and
// show-all-machines are written the moment they change; view index 1 is stored as id 2. OK writes
// the rest and records class 6 as recent.
TEST_F(ToolSearch, OkKeepsTheStateAndTheClassCancelKeepsNothing) {
  open();
  view_->filters.preferred_only = true;
  presenter_->on_option_clicked();
  presenter_->on_column_click(3);
  presenter_->on_cancel();
  EXPECT_EQ(view_->ended_with, window::IDCANCEL);
  EXPECT_EQ(stored(L"ToolAssemblyPreferredOnly"), -7);
  EXPECT_TRUE(recent_.empty());

  view_->machine = 1;
  presenter_->on_machine_selected();
  EXPECT_EQ(stored(L"ToolAssemplyLastMachineId"), 2);  // stored at once
  view_->filters.show_all_machines = true;
  presenter_->on_all_machines_clicked();
  EXPECT_FALSE(view_->machines_enabled);
  EXPECT_EQ(stored(L"ToolAssemblyShowAllMachines"), 1);

  presenter_->on_ok();
  EXPECT_EQ(view_->ended_with, window::IDOK);
  EXPECT_EQ(recent_[0].id, 6);
  EXPECT_EQ(stored(L"ToolAssemblyPreferredOnly"), 1);
  EXPECT_EQ(stored(L"ToolAssemblySortColumn"), 3);
  EXPECT_EQ(stored(L"ToolAssemblySortColumnOrder"), 0);
  EXPECT_EQ(stored(L"ToolAssemblyShowAllClasses"), 0);
  EXPECT_EQ(stored(L"ToolAssemblyNonEmpty"), 0);

  // The next run starts where this one ended.
  open();
  EXPECT_TRUE(view_->filters.preferred_only);
  EXPECT_TRUE(view_->filters.show_all_machines);
  EXPECT_FALSE(view_->machines_enabled);
  EXPECT_EQ(view_->machine, 1u);
  EXPECT_EQ(view_->sort, std::make_pair(3, false));
}

// With access denied, reading fails with error 5 and the dialog starts with show_all_machines set
// and the sort (0, true); a failed write is logged, and OK still ends the dialog.
TEST_F(ToolSearch, AStateThatCannotBeReadLeavesTheDialogUsable) {
  registry_.store().deny(hive_id::current_user, tool_search_key, platform::registry::KEY_ALL_ACCESS);
  open();
  EXPECT_TRUE(logs_.app_has("Can't read dialog state from registry. Error: LastError: [5]"));
  EXPECT_TRUE(view_->filters.show_all_machines);
  EXPECT_EQ(view_->sort, std::make_pair(0, true));
  presenter_->on_all_machines_clicked();
  presenter_->on_ok();
  EXPECT_TRUE(logs_.app_has("Can't write dialog state to registry. Error: LastError: [5]"));
  EXPECT_EQ(view_->ended_with, window::IDOK);
}

// The script selects number 2 at level 3 and presses OK, so the search adopts class 2, moves the
// combo to it, lists its 2 tools and records it as recent.
TEST_F(ToolSearch, TheClassSelectorChoosesTheClass) {
  kit_.class_selector = [](class_selector_presenter& selector, recording_selector_view&) {
    selector.on_tree_selection_changed(class_tree_item{2, 3});
    selector.on_ok();
  };
  open();
  presenter_->on_list_classes();
  EXPECT_EQ(kit_.opened, std::vector<std::string>{"class selector"});
  EXPECT_EQ(presenter_->class_id(), 2);
  EXPECT_EQ(view_->classes[*view_->class_index].id, 2);
  EXPECT_EQ(view_->rows, 2);
  EXPECT_EQ(recent_[0].id, 2);

  kit_.class_selector = nullptr;  // cancelled
  presenter_->on_list_classes();
  EXPECT_EQ(presenter_->class_id(), 2);
}

}  // namespace
}  // namespace qmte::testing
