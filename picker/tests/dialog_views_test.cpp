// The modal dialogs' widgets wired to their presenters: the tool-list and machine pickers, the tool
// search and the class selector, each played through its real widgets.
#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTreeWidget>

#include "data/quillmark/quillmark_builder.h"
#include "picker/db/queries.h"
#include "picker/db/record_iterator.h"
#include "picker/presenters/tool_search_state.h"
#include "picker/settings/registry_key.h"
#include "picker/tests/view_test_support.h"
#include "picker/views/class_selector_dialog.h"
#include "picker/views/classes_combo.h"
#include "picker/views/list_picker_dialog.h"
#include "picker/views/tool_picture.h"
#include "picker/views/tool_rows.h"
#include "picker/views/tool_search_dialog.h"

namespace qmte::testing {
namespace {

namespace window = platform::window;
using platform::_variant_t;
using platform::registry::hive_id;

// Casts the dialog the kit hands to a script to its concrete type; through a reference, a wrong
// type throws std::bad_cast.
template <class dialog_type>
dialog_type& as(QDialog& dialog) {
  return dynamic_cast<dialog_type&>(dialog);
}

// --- Tool-list and machine pickers --------------------------------------------------------------

class ListPickerView : public view_test {
 protected:
  // The active tool list and machine stored for the Admin user, read back from UserSettings to see
  // what OK wrote: index 0 is the tool list, 1 the machine.
  std::vector<_variant_t> active() {
    return rows(connect(), L"SELECT * FROM UserSettings WHERE UserID = 'Admin'",
                {L"ActiveToolListNr", L"ActiveMachineNr"})[0];
  }
};

TEST_F(ListPickerView, ASearchClearsTheSelectionAndOkRecordsTheChoice) {
  list_picker_presenter picker(list_kind::machines, db_);
  kit_.then([](QDialog& dialog) {
    auto& machines = as<views::list_picker_dialog>(dialog);
    EXPECT_EQ(machines.windowTitle(), QStringLiteral("Search for Machines"));
    // Before any search all three machines are listed and, with nothing picked, OK is disabled.
    EXPECT_EQ(machines.list()->topLevelItemCount(), 3);
    EXPECT_FALSE(machines.ok_button()->isEnabled());

    // Typing only fills the edit; the list changes on the Search click.
    type(machines.search_edit(), QStringLiteral("Index"));
    click(machines.search_button());
    ASSERT_EQ(machines.list()->topLevelItemCount(), 1);
    EXPECT_EQ(machines.list()->topLevelItem(0)->text(1), QStringLiteral("Turning centre, VDI 40 turret"));
    // Picking a row enables OK.
    click_index(machines.list(), machines.list()->model()->index(0, 0));
    EXPECT_TRUE(machines.ok_button()->isEnabled());

    // A new search forgets the row picked before it.
    click(machines.search_button());
    EXPECT_TRUE(machines.list()->selectedItems().isEmpty());
    EXPECT_FALSE(machines.ok_button()->isEnabled());

    click_index(machines.list(), machines.list()->model()->index(0, 0));
    click(machines.ok_button());
  });
  // OK ends the run with IDOK, gives selection 2 and stores machine 2 as the Admin user's active
  // machine.
  EXPECT_EQ(kit_.run(picker), window::IDOK);
  EXPECT_EQ(picker.GetSelection(), 2);
  EXPECT_EQ(active()[1], _variant_t::of_i4(2));
}

TEST_F(ListPickerView, ADoubleClickConfirmsAndEscapeCancels) {
  list_picker_presenter lists(list_kind::tool_lists, db_);
  kit_.then([](QDialog& dialog) {
    auto& picker = as<views::list_picker_dialog>(dialog);
    EXPECT_EQ(picker.list()->headerItem()->text(3), QStringLiteral("Machine"));
    // The final true makes the click a double click, which confirms row 1 without OK being
    // pressed.
    click_index(picker.list(), picker.list()->model()->index(1, 0), true);
  });
  EXPECT_EQ(kit_.run(lists), window::IDOK);
  EXPECT_EQ(lists.GetSelection(), 2);
  EXPECT_EQ(active()[0], _variant_t::of_i4(2));

  // A second picker on the same database: Escape after a pick cancels, and the tool list stored by
  // the first run is still 2 afterwards.
  list_picker_presenter cancelled(list_kind::tool_lists, db_);
  kit_.then([](QDialog& dialog) {
    click_index(as<views::list_picker_dialog>(dialog).list(), dialog.findChild<QTreeWidget*>()->model()->index(0, 0));
    QTest::keyClick(&dialog, Qt::Key_Escape);
  });
  EXPECT_EQ(kit_.run(cancelled), window::IDCANCEL);
  EXPECT_EQ(active()[0], _variant_t::of_i4(2));
}

// Return or Enter on a focused button presses that button, and no other.
TEST_F(ListPickerView, ReturnOnAFocusedButtonPressesIt) {
  // Each case names a button, how to find it, the key pressed and the result the run must end
  // with; only pressing OK ends with IDOK.
  const struct {
    const char* what;
    QPushButton* (*button)(views::list_picker_dialog&);
    Qt::Key key;
    int result;
  } cases[] = {
      {"Search", [](views::list_picker_dialog& picker) { return picker.search_button(); }, Qt::Key_Return,
       window::IDCANCEL},
      {"OK", [](views::list_picker_dialog& picker) { return picker.ok_button(); }, Qt::Key_Enter, window::IDOK},
      {"Cancel", [](views::list_picker_dialog& picker) { return button_named(picker, QStringLiteral("Cancel")); },
       Qt::Key_Return, window::IDCANCEL},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    list_picker_presenter machines(list_kind::machines, db_);
    kit_.then([&c](QDialog& dialog) {
      auto& picker = as<views::list_picker_dialog>(dialog);
      // A row is picked first so that OK is enabled and the key can take effect on it.
      click_index(picker.list(), picker.list()->model()->index(0, 0));
      QPushButton* focused = c.button(picker);
      ASSERT_NE(focused, nullptr);
      // pressed_by_key lists the buttons the key pressed; the focused one must be the only one.
      EXPECT_EQ(window::pressed_by_key(dialog, *focused, c.key), std::vector<QAbstractButton*>{focused});
    });
    EXPECT_EQ(kit_.run(machines), c.result);
  }
}

// Whether every cell on screen and every header of the list shows its text whole, and the columns
// fill the list without scrolling; otherwise what is cut.
std::string cut_texts(const QAbstractItemView& list, const QHeaderView& header, int first_column = 0) {
  // Collects a note for each cut found; an empty string means everything fits.
  std::string cut;
  int total = 0;
  // The sum takes in every column, also those before first_column, since the fit against the
  // viewport concerns them all.
  for (int column = 0; column < header.count(); ++column) total += header.sectionSize(column);
  // Shared out by integer division, the columns may leave a pixel each.
  if (total < list.viewport()->width() - header.count()) cut += "columns narrower than the list; ";
  if (total > list.viewport()->width()) cut += "columns hidden behind the scroll bar; ";
  // Headers and cells are checked only from first_column on, so a caller can leave out columns
  // whose widths are set elsewhere.
  for (int column = first_column; column < header.count(); ++column) {
    if (header.sectionSize(column) < header.sectionSizeHint(column)) cut += "header " + std::to_string(column) + "; ";
    for (int row = 0; row < list.model()->rowCount(); ++row) {
      const QModelIndex index = list.model()->index(row, column);
      // Only cells whose rectangle meets the viewport are measured; rows scrolled away do not
      // count.
      if (!list.viewport()->rect().intersects(list.visualRect(index))) continue;  // not on screen
      // A cell counts as cut when its column is narrower than the width the view asks for that
      // cell.
      if (header.sectionSize(column) < list.sizeHintForIndex(index).width())
        cut += list.model()->data(index).toString().toStdString() + "; ";
    }
  }
  return cut;
}

TEST_F(ListPickerView, EveryColumnShowsItsTextsWhole) {
  list_picker_presenter lists(list_kind::tool_lists, db_);
  kit_.then([](QDialog& dialog) {
    auto& picker = as<views::list_picker_dialog>(dialog);
    settle();
    // Two tool lists, with the housing list in the first row.
    ASSERT_EQ(picker.list()->topLevelItemCount(), 2);
    EXPECT_EQ(cut_texts(*picker.list(), *picker.list()->header()), "");
    EXPECT_EQ(picker.list()->topLevelItem(0)->text(1), QStringLiteral("Housing, operation 10"));
  });
  // Nothing is pressed, so the run ends as IDCANCEL.
  EXPECT_EQ(kit_.run(lists), window::IDCANCEL);
}

// --- Tool search --------------------------------------------------------------------------------

class ToolSearchView : public view_test {
 protected:
  // Queues the script and runs the fixture's search presenter, returning the code the dialog ended
  // with.
  int run(const platform::window::played_modal_kit::script& user) {
    kit_.then(user);
    return kit_.run(search_);
  }
  static QString cell(views::tool_search_dialog& dialog, int row, int column) {
    return dialog.rows()->data(dialog.rows()->index(row, column), Qt::DisplayRole).toString();
  }
  // The tool numbers the list shows, read as the list draws them.
  static QStringList numbers(views::tool_search_dialog& dialog) {
    // grab paints the dialog, so the list fetches the rows it draws before their cells are read;
    // OnlyTheRowsOnScreenAreRead shows undrawn rows read as empty.
    dialog.grab();
    QStringList shown;
    // Column 4 holds the tool number.
    for (int row = 0; row < dialog.rows()->rowCount(); ++row) shown << cell(dialog, row, 4);
    return shown;
  }
  void show_all_classes() {
    // Writes the show-all-classes flag to the user's key before the dialog opens, so the search
    // starts over every class instead of the recent one.
    registry(hive_id::current_user, tool_search_key).WriteDWORD(L"ToolAssemblyShowAllClasses", 1);
  }

  RecentClasses recent_;
  tool_search_presenter search_{-1, db_, recent_, kit_, qmdb::number_format{}};
};

TEST_F(ToolSearchView, OnlyTheRowsOnScreenAreRead) {
  // 3000 synthetic tools on top of the nine already there make the 3009 rows.
  data::add_synthetic_tools(files_.back_end, 3000);
  show_all_classes();
  run([](QDialog& dialog) {
    auto& search = as<views::tool_search_dialog>(dialog);
    EXPECT_EQ(search.found_count()->text(), QStringLiteral("3009/3009"));
    ASSERT_EQ(search.rows()->rowCount(), 3009);
    search.grab();
    // rows_on_screen gives the first and last row drawn; fewer than 100 of the 3009 are on screen
    // at the top.
    const auto on_screen = search.list()->rows_on_screen();
    ASSERT_TRUE(on_screen.has_value());
    EXPECT_EQ(on_screen->first, 0);
    EXPECT_LT(on_screen->second, 100);
    EXPECT_FALSE(cell(search, 0, 4).isEmpty());
    // The last row has not been drawn yet, so its cell is still empty.
    EXPECT_TRUE(cell(search, 3008, 4).isEmpty());

    // After scrolling to the bottom and drawing again, the last row is read and the first one is
    // let go.
    search.list()->scrollToBottom();
    search.grab();
    EXPECT_FALSE(cell(search, 3008, 4).isEmpty());
    EXPECT_TRUE(cell(search, 0, 4).isEmpty());  // no longer on screen, so no longer kept
  });
}

TEST_F(ToolSearchView, SortFilterPickAndConfirm) {
  show_all_classes();
  const int result = run([](QDialog& dialog) {
    auto& search = as<views::tool_search_dialog>(dialog);
    EXPECT_EQ(numbers(search).size(), 9);
    EXPECT_FALSE(search.ok_button()->isEnabled());
    // Search stays disabled until a filter changes.
    EXPECT_FALSE(search.search_button()->isEnabled());

    QHeaderView* header = search.list()->horizontalHeader();
    // The middle of section 4 in the header's viewport coordinates, which sectionViewportPosition
    // gives with any scrolling taken into account.
    const QPoint number_column(header->sectionViewportPosition(4) + header->sectionSize(4) / 2, header->height() / 2);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, number_column);
    settle();
    EXPECT_EQ(header->sortIndicatorSection(), 4);
    // The first click sorts ascending, so 1001 leads; the second turns it to descending, so 2005
    // leads.
    EXPECT_EQ(numbers(search).front(), QStringLiteral("1001"));
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, number_column);
    settle();
    EXPECT_EQ(numbers(search).front(), QStringLiteral("2005"));

    // The dimension filters take only a number's characters.
    type(search.filter(0), QStringLiteral("x1y0"));
    EXPECT_EQ(search.filter(0)->text(), QStringLiteral("10"));
    EXPECT_TRUE(search.search_button()->isEnabled());
    EXPECT_TRUE(search.search_button()->isDefault());
    // A changed filter only enables Search and makes it the default; Return in the filter then
    // presses it.
    EXPECT_EQ(numbers(search).size(), 9);  // nothing happens before the search
    QTest::keyClick(search.filter(0), Qt::Key_Return);
    settle();
    // The three tools matching 10 keep the descending number order from the header clicks.
    EXPECT_EQ(numbers(search), (QStringList{QStringLiteral("2005"), QStringLiteral("2003"), QStringLiteral("1002")}));
    EXPECT_EQ(search.found_count()->text(), QStringLiteral("3/9"));
    // After the search OK becomes the default again.
    EXPECT_TRUE(search.ok_button()->isDefault());

    // Before any pick the picture is black at (5, 5).
    EXPECT_EQ(search.picture()->image().pixel(5, 5), qRgb(0, 0, 0));
    click_index(search.list(), search.rows()->index(2, 0));
    EXPECT_TRUE(search.ok_button()->isEnabled());
    // The stored drawing of tool 1002, on white.
    EXPECT_EQ(search.picture()->image().pixel(5, 5), qRgb(255, 255, 255));
    // The drawing is scaled to the height of the picture's contents.
    EXPECT_EQ(search.picture()->image().height(), search.picture()->contentsRect().height());
    click(search.ok_button());
  });
  EXPECT_EQ(result, window::IDOK);
  EXPECT_EQ(search_.GetSelectedTool(), 1002);
  // OK stores the sort: column 4 and order 1, Qt::DescendingOrder from the second click.
  EXPECT_EQ(registry(hive_id::current_user, tool_search_key).ReadDWORD(L"ToolAssemblySortColumn", -1), 4);
  EXPECT_EQ(registry(hive_id::current_user, tool_search_key).ReadDWORD(L"ToolAssemblySortColumnOrder", -1), 1);
}

// The description and the design take the room their texts on screen need; the dimensions keep
// to the filters above them.
TEST_F(ToolSearchView, TheTextColumnsShowTheirTextsWhole) {
  show_all_classes();
  run([](QDialog& dialog) {
    auto& search = as<views::tool_search_dialog>(dialog);
    EXPECT_EQ(numbers(search).size(), 9);
    settle();
    // From column 5 on, every text column must show every visible text whole.
    EXPECT_EQ(cut_texts(*search.list(), *search.list()->horizontalHeader(), 5), "");
    // Each of the first five columns is exactly as wide as the filter edit above it.
    for (int column = 0; column < 5; ++column)
      EXPECT_EQ(search.list()->columnWidth(column), search.filter(column)->width()) << column;
  });
}

TEST_F(ToolSearchView, RecentClassesHeadTheComboAndAllClassesSearchesAtOnce) {
  // Added 3 then 2: class 2 ("End mill") is current, 3 ("Thread mill") follows, and "Boring bar",
  // the first class that is not recent, comes after them.
  recent_.Add(3, qmdb::class_names(db_));
  recent_.Add(2, qmdb::class_names(db_));
  run([](QDialog& dialog) {
    auto& search = as<views::tool_search_dialog>(dialog);
    views::classes_combo& classes = *search.class_combo();
    EXPECT_EQ(classes.currentText(), QStringLiteral("End mill"));
    EXPECT_EQ(classes.itemText(1), QStringLiteral("Thread mill"));
    EXPECT_EQ(classes.itemText(2), QStringLiteral("Boring bar"));
    // The last recent class is taller by the room of the line below it.
    QStyleOptionViewItem option;
    option.initFrom(classes.view());
    const int recent = classes.delegate().sizeHint(option, classes.model()->index(1, 0)).height();
    const int other = classes.delegate().sizeHint(option, classes.model()->index(2, 0)).height();
    // The extra height is exactly separator_gap.
    EXPECT_EQ(recent, other + views::recent_classes_delegate::separator_gap);
    // With End mill chosen only two tools are listed.
    EXPECT_EQ(numbers(search).size(), 2);

    // Checking all classes disables the class combo and the List button and lists all nine tools
    // at once, without Search.
    click(search.all_classes_check());
    EXPECT_FALSE(classes.isEnabled());
    EXPECT_FALSE(search.list_classes_button()->isEnabled());
    EXPECT_EQ(numbers(search).size(), 9);

    EXPECT_TRUE(search.machine_combo()->isEnabled());
    click(search.all_machines_check());
    EXPECT_FALSE(search.machine_combo()->isEnabled());
    // Search is still enabled after all machines are checked.
    EXPECT_TRUE(search.search_button()->isEnabled());
  });
  // Stored at once, though the dialog was cancelled.
  EXPECT_EQ(registry(hive_id::current_user, tool_search_key).ReadDWORD(L"ToolAssemblyShowAllMachines", -1), 1);
}

// Return or Enter on a focused button presses that button, not the dialog's default one (Search
// once a filter changed, else OK).
TEST_F(ToolSearchView, ReturnOnAFocusedButtonPressesItAndNoOther) {
  recent_.Add(2, qmdb::class_names(db_));
  const struct {
    const char* caption;
    Qt::Key key;
    int result;
    int opened;  // the dialogs shown, the class selector after List among them
  } cases[] = {{"List", Qt::Key_Return, window::IDCANCEL, 2},
               {"Cancel", Qt::Key_Enter, window::IDCANCEL, 1},
               {"Search", Qt::Key_Enter, window::IDCANCEL, 1},
               {"OK", Qt::Key_Return, window::IDOK, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.caption);
    // opened counts every dialog the kit has shown so far, so the difference gives the dialogs of
    // this case alone.
    const int opened_before = kit_.opened();
    tool_search_presenter search{-1, db_, recent_, kit_, qmdb::number_format{}};
    kit_.then([&c](QDialog& dialog) {
      auto& tools = as<views::tool_search_dialog>(dialog);
      tools.grab();
      click_index(tools.list(), tools.rows()->index(0, 0));
      // Typing in a filter makes Search the default, so a key reaching any other button shows that
      // focus wins over the default.
      type(tools.filter(0), QStringLiteral("1"));
      ASSERT_TRUE(tools.search_button()->isDefault());
      QPushButton* focused = button_named(dialog, QString::fromLatin1(c.caption));
      ASSERT_NE(focused, nullptr);
      ASSERT_TRUE(focused->isEnabled());
      EXPECT_EQ(window::pressed_by_key(dialog, *focused, c.key), std::vector<QAbstractButton*>{focused});
    });
    EXPECT_EQ(kit_.run(search), c.result);
    // The List case shows two dialogs, the class selector it opens being the second.
    EXPECT_EQ(kit_.opened() - opened_before, c.opened);
  }
}

TEST_F(ToolSearchView, AFailureInAHandlerIsShownAndTheDialogStays) {
  // Dropping a table the class selector reads makes its setup fail inside the List button's
  // handler.
  execute(L"DROP TABLE ClassGroups1");
  run([this](QDialog& dialog) {
    auto& search = as<views::tool_search_dialog>(dialog);
    click(search.list_classes_button());
    EXPECT_EQ(kit_.opened(), 1);  // the class selector could not be set up, so it never showed
    EXPECT_TRUE(dialog.isVisible());
  });
  // The failure reaches the user as a single error box with OK and an error icon and is written to
  // the application log, while the search dialog stays open.
  ASSERT_EQ(boxes_.requests().size(), 1u);
  EXPECT_EQ(boxes_.requests()[0].caption, L"Error");
  EXPECT_EQ(boxes_.requests()[0].style, window::MB_OK | window::MB_ICONERROR);
  EXPECT_FALSE(boxes_.requests()[0].text.empty());
  EXPECT_TRUE(logs_.app_has("Failure in a window handler: "));
}

// --- Class selector -----------------------------------------------------------------------------

class ClassSelectorView : public view_test {
 protected:
  // Loads the class rows before selector_ is built from them, as in the presenter-level fixture.
  ClassSelectorView() {
    for (const qmdb::class_row& row : qmdb::records<qmdb::class_row>(db_, qmdb::classes_sql())) classes_.push_back(row);
  }
  std::vector<qmdb::class_row> classes_;
  RecentClasses recent_;
  class_selector_presenter selector_{classes_, db_, recent_};
};

TEST_F(ClassSelectorView, TheRecentClassIsChosenAndADoubleClickedClassConfirmed) {
  recent_.Add(6, qmdb::class_names(db_));
  recent_.Add(2, qmdb::class_names(db_));
  kit_.then([](QDialog& dialog) {
    auto& selector = as<views::class_selector_dialog>(dialog);
    // Three top-level rows in the tree and the two recent classes in their list.
    EXPECT_EQ(selector.tree()->topLevelItemCount(), 3);
    EXPECT_EQ(selector.recent()->count(), 2);
    QTreeWidgetItem* end_mill = selector.class_item(2);
    ASSERT_NE(end_mill, nullptr);
    EXPECT_EQ(selector.tree()->currentItem(), end_mill);
    // The recent class is current, with its group expanded, and OK is enabled.
    EXPECT_TRUE(end_mill->parent()->isExpanded());
    EXPECT_TRUE(selector.ok_button()->isEnabled());

    QTreeWidgetItem* group = end_mill->parent();
    click_index(selector.tree(), selector.tree()->indexFromItem(group));
    EXPECT_FALSE(selector.ok_button()->isEnabled());
    // A double click on a group does not end the dialog.
    click_index(selector.tree(), selector.tree()->indexFromItem(group), true);
    EXPECT_TRUE(dialog.isVisible());  // a group is no class

    QTreeWidgetItem* thread_mill = selector.class_item(3);
    // Class 3's group is expanded and laid out before the double click, so the item can be
    // clicked.
    thread_mill->parent()->setExpanded(true);
    settle();
    click_index(selector.tree(), selector.tree()->indexFromItem(thread_mill), true);
  });
  EXPECT_EQ(kit_.run(selector_), window::IDOK);
  EXPECT_EQ(selector_.GetSelectedClass(), 3);
  // Class 3 is the selection and now heads the recent list.
  EXPECT_EQ(recent_[0].id, 3);
}

TEST_F(ClassSelectorView, ReturnOnAFocusedButtonPressesIt) {
  recent_.Add(2, qmdb::class_names(db_));
  // Each button's caption with the code the run must end with when Return presses it.
  const std::pair<const char*, int> cases[] = {{"OK", window::IDOK}, {"Cancel", window::IDCANCEL}};
  for (const auto& [caption, result] : cases) {
    SCOPED_TRACE(caption);
    class_selector_presenter selector{classes_, db_, recent_};
    kit_.then([caption = caption](QDialog& dialog) {
      QPushButton* focused = button_named(dialog, QString::fromLatin1(caption));
      ASSERT_NE(focused, nullptr);
      EXPECT_EQ(window::pressed_by_key(dialog, *focused, Qt::Key_Return), std::vector<QAbstractButton*>{focused});
    });
    EXPECT_EQ(kit_.run(selector), result);
  }
}

}  // namespace
}  // namespace qmte::testing
