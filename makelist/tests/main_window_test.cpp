// The real window and file dialog, drawn offscreen and played through their mouse and keys: the
// header shown in the controls, OK, Return that saves nothing in a field and presses a focused
// button, Escape, the material's description while typing, quiet mode that never shows the window,
// and a file chosen in the dialog.
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <QTreeView>
#include <QHeaderView>
#include <optional>

#include "makelist/tests/makelist_fixture.h"
#include "makelist/views/main_window.h"
#include "makelist/views/makelist_windows.h"
#include "platform/process/tests/test_support.h"
#include "platform/window/application_guard.h"
#include "platform/window/played_modal_kit.h"
#include "platform/window/tests/button_presses.h"

namespace makelist::testing {
namespace {

// Five rounds of event processing let events that earlier handlers posted (focus, close, text
// changes) arrive before a test checks visibility or texts.
void settle() {
  for (int round = 0; round < 5; ++round) QApplication::processEvents();
}

// Fixture that runs the real window and file dialog through played_. Each played_.then callback
// gets the dialog as it opens. application_ is declared first, so it is built before played_ and
// destroyed after it.
class MainWindowView : public makelist_test {
 protected:
  // Writes the lines to an exchange file and runs the program with that path as its only argument.
  // The returned path lets a test see whether the import deleted the file, which it does on
  // success.
  fs::path import_shown(const std::vector<std::string>& lines) {
    const fs::path file = exchange_file();
    write_lines(file, lines);
    const std::vector<std::string> arguments{file.string()};
    run_make_list(arguments, played_, setup_);
    return file;
  }

  // Registers the real main window and file dialog with played_, so each run opens them through
  // the kit.
  MainWindowView() { views::show_makelist_windows(played_); }

  // A tool list of quiet mode in the exchange folder, where the file dialog opens.
  fs::path offered_in_the_file_dialog() {
    // The file is in quiet mode TRUE, so once it is picked in the dialog it is saved without the
    // main window ever showing.
    const fs::path file = exchange_file("From ESPRIT.tls");
    write_lines(file, writer_lines({.quiet_mode = "TRUE"}, {"1003"}));
    // Points QMMakeListPath at folder_, which is where the dialog is expected to open. The
    // variable is kept in a member, so it lasts for the whole test.
    exchange_.emplace("QMMakeListPath", folder_.string());
    return file;
  }

  platform::window::application_guard application_;
  platform::window::played_modal_kit played_;
  std::optional<platform::process::test_support::environment_variable> exchange_;
};

// The callback checks what the controls show, then types a description, picks "Index G200" and
// clicks OK. The material text shows "\n" where the presenter's text has "\r".
TEST_F(MainWindowView, ShowsTheHeaderAndOkSavesWhatWasTyped) {
  played_.then([](QDialog& dialog) {
    auto& window = dynamic_cast<views::main_window&>(dialog);
    EXPECT_EQ(window.windowTitle(), QStringLiteral("QM-MakeList "));
    EXPECT_EQ(window.label(window_field::ident)->text(), QStringLiteral("List name:"));
    EXPECT_EQ(window.version_info()->text(), QStringLiteral("QM-MakeList 3.5"));
    EXPECT_EQ(window.combo(window_field::machine)->count(), 3);
    EXPECT_EQ(window.combo(window_field::machine)->currentText(), QStringLiteral("DMU 50"));
    EXPECT_EQ(window.edit(window_field::ident)->text(), QStringLiteral("4711"));
    // Each direct child's geometry must lie inside the window's rect.
    EXPECT_EQ(window.material_info()->text(), QStringLiteral("Alloyed steel\nhardened and tempered"));
    // Every control lies inside the window.
    for (QWidget* child : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
      EXPECT_TRUE(window.rect().contains(child->geometry())) << child->metaObject()->className();

    QLineEdit* description = window.edit(window_field::description);
    // selectAll makes the typed text replace the file's description rather than add to it.
    description->selectAll();
    QTest::keyClicks(description, QStringLiteral("Typed by hand"));
    QComboBox* machine = window.combo(window_field::machine);
    machine->setCurrentIndex(machine->findText(QStringLiteral("Index G200")));
    QTest::mouseClick(window.ok_button(), Qt::LeftButton);
  });
  // After OK, the import goes on with machine 2, so the row's T is 14, taken from the line, and
  // the file is deleted.
  const fs::path file = import_shown(writer_lines({}, {"2001;;14"}));
  EXPECT_EQ(played_.opened(), 1);
  EXPECT_TRUE(box_texts().empty());
  EXPECT_EQ(header_value(L"4711", L"Descript"), L"Typed by hand");
  EXPECT_EQ(header_value(L"4711", L"MachineNr"), L"2");
  // Index G200 takes the T field of the line.
  EXPECT_EQ(list_rows(3), (std::vector<std::wstring>{L"2001/1/14/NULL/NULL/NULL/NULL/NULL/NULL"}));
  EXPECT_FALSE(fs::exists(file));
}

// Each field's content width must be at least the pixel advance of its text, even for the long
// second case. Each round cancels, so the window opens once per case.
TEST_F(MainWindowView, DescriptionAndUserShowTheirWholeText) {
  struct test_case {
    std::string description, who;
  };
  const test_case cases[] = {
      {"Housing, operation 30", "maria"},
      {"Housing, operation 40, second clamping with the long drills from the tool crib",
       "Christiane Mustermann-Leutheusser"},
  };
  for (const test_case& c : cases) {
    SCOPED_TRACE(c.description);
    played_.then([](QDialog& dialog) {
      auto& window = dynamic_cast<views::main_window&>(dialog);
      for (window_field field : {window_field::description, window_field::user}) {
        QLineEdit* shown = window.edit(field);
        EXPECT_GE(shown->contentsRect().width(), shown->fontMetrics().horizontalAdvance(shown->text()))
            << shown->text().toStdString();
      }
      // The window grows with its fields and still holds every control.
      for (QWidget* child : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        EXPECT_TRUE(window.rect().contains(child->geometry())) << child->metaObject()->className();
      QTest::mouseClick(window.cancel_button(), Qt::LeftButton);
    });
    import_shown(writer_lines({.description = c.description, .who = c.who}, {"1001"}));
  }
  EXPECT_EQ(played_.opened(), 2);
}

// The keys a person presses in the window: Return or Enter in a field saves nothing (the header
// may be half typed), Return, Enter or Space on the focused OK saves and on the focused Cancel
// cancels, Escape anywhere cancels at once.
TEST_F(MainWindowView, OnlyOkSavesAndEscapeCancelsWhereverTheFocusIs) {
  // stays_open means the key press changed nothing. The callback then checks that no header was
  // written while the window is open.
  enum class ends { stays_open, saved, cancelled };
  using button_of = QPushButton* (views::main_window::*)() const;
  struct test_case {
    const char* what;
    std::optional<window_field> focus;  // none: the button
    Qt::Key key;
    ends end;
    // The button defaults to OK. A case with no focus field sends its key to that button.
    button_of button = &views::main_window::ok_button;
  };
  const test_case cases[] = {
      {"Return in the list name", window_field::ident, Qt::Key_Return, ends::stays_open},
      {"Enter in the NC program", window_field::nc_program, Qt::Key_Enter, ends::stays_open},
      {"Return in the machine list", window_field::machine, Qt::Key_Return, ends::stays_open},
      {"Return in the material list", window_field::material, Qt::Key_Return, ends::stays_open},
      {"Return in the description", window_field::description, Qt::Key_Return, ends::stays_open},
      {"Return in the user", window_field::user, Qt::Key_Return, ends::stays_open},
      {"Space on OK", std::nullopt, Qt::Key_Space, ends::saved},
      {"Return on OK", std::nullopt, Qt::Key_Return, ends::saved},
      {"Enter on OK", std::nullopt, Qt::Key_Enter, ends::saved},
      {"Return on Cancel", std::nullopt, Qt::Key_Return, ends::cancelled, &views::main_window::cancel_button},
      {"Enter on Cancel", std::nullopt, Qt::Key_Enter, ends::cancelled, &views::main_window::cancel_button},
      {"Escape in the list name", window_field::ident, Qt::Key_Escape, ends::cancelled},
      {"Escape in the machine list", window_field::machine, Qt::Key_Escape, ends::cancelled},
  };
  // Each case uses a new list name, 4801 and on. Whether its header exists afterwards tells
  // whether that case saved.
  int ident = 4800;
  for (const test_case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::wstring list = std::to_wstring(++ident);
    played_.then([&](QDialog& dialog) {
      auto& window = dynamic_cast<views::main_window&>(dialog);
      // An editable combo gets keys through its line edit, so a focus field without its own edit
      // is reached through combo(...)->lineEdit().
      QWidget* target = (window.*c.button)();
      if (c.focus)
        target =
            window.edit(*c.focus) ? static_cast<QWidget*>(window.edit(*c.focus)) : window.combo(*c.focus)->lineEdit();
      target->setFocus();
      // keypad_of supplies the modifier that goes with the key, alongside the key itself.
      QTest::keyClick(target, c.key, platform::window::keypad_of(c.key));
      settle();
      EXPECT_EQ(dialog.isVisible(), c.end == ends::stays_open);
      // Whatever stays open has written nothing yet.
      if (c.end == ends::stays_open) {
        EXPECT_FALSE(header_value(list, L"Ident"));
      }
    });
    const fs::path file = import_shown(writer_lines({.ident = platform::text::wide_to_utf8(list)}, {"1001"}));
    // Only a save writes the header and deletes the file. A cancel leaves the file for another
    // try.
    EXPECT_EQ(header_value(list, L"Ident").has_value(), c.end == ends::saved);
    EXPECT_EQ(fs::exists(file), c.end != ends::saved);
  }
  // Every case opens the window exactly once, and no case shows a box.
  EXPECT_EQ(played_.opened(), static_cast<int>(std::size(cases)));
  EXPECT_TRUE(box_texts().empty());
}

// close() stands for the close box: the window stays visible after it. Escape then cancels, so the
// file stays and no list is added.
TEST_F(MainWindowView, EscapePressesCancelAndTheCloseBoxDoesNothing) {
  played_.then([](QDialog& dialog) {
    dialog.close();
    settle();
    EXPECT_TRUE(dialog.isVisible());
    QTest::keyClick(&dialog, Qt::Key_Escape);
  });
  const fs::path file = import_shown(writer_lines({}, {"1001"}));
  EXPECT_EQ(played_.opened(), 1);
  EXPECT_TRUE(fs::exists(file));
  EXPECT_EQ(list_count(), 2);
}

// The description follows the code as it is typed, with no commit. settle lets the change reach
// the label first.
TEST_F(MainWindowView, TheMaterialsDescriptionFollowsTheTypedCode) {
  played_.then([](QDialog& dialog) {
    auto& window = dynamic_cast<views::main_window&>(dialog);
    QComboBox* material = window.combo(window_field::material);
    material->lineEdit()->selectAll();
    QTest::keyClicks(material->lineEdit(), QStringLiteral("1.4301"));
    settle();
    EXPECT_EQ(window.material_info()->text(), QStringLiteral("Stainless steel\nannealed"));
    QTest::mouseClick(window.cancel_button(), Qt::LeftButton);
  });
  import_shown(writer_lines({}, {"1001"}));
  EXPECT_EQ(played_.opened(), 1);
}

// Quiet mode TRUE with every field filled saves without opening the window, so played_ counts no
// dialog.
TEST_F(MainWindowView, QuietModeTrueSavesWithoutShowingTheWindow) {
  const fs::path file = import_shown(writer_lines({.quiet_mode = "TRUE"}, {"1001"}));
  EXPECT_EQ(played_.opened(), 0);
  EXPECT_EQ(list_rows(3).size(), 1u);
  EXPECT_FALSE(fs::exists(file));
}

// With no argument, the program opens the file dialog. The dialog should open in the folder that
// QMMakeListPath names, compared in its canonical form.
TEST_F(MainWindowView, TheFileDialogOffersToolListsInTheExchangeFolder) {
  const fs::path file = offered_in_the_file_dialog();
  played_.then([&](QDialog& dialog) {
    auto& files = dynamic_cast<QFileDialog&>(dialog);
    EXPECT_EQ(files.windowTitle(), QStringLiteral("QM-MakeList "));
    EXPECT_EQ(fs::path(files.directory().absolutePath().toStdString()), fs::canonical(folder_));
    EXPECT_EQ(files.nameFilters(), QStringList{QStringLiteral("*.tls")});
    // The files listed with their details, each column as wide as what it shows.
    auto* list = files.findChild<QTreeView*>(QStringLiteral("treeView"));
    ASSERT_NE(list, nullptr);
    // The dialog's list fills in after it opens. The loop waits up to 200 rounds of 10 ms for the
    // first row before checking column widths.
    for (int round = 0; round < 200 && list->model()->rowCount(list->rootIndex()) == 0; ++round) {
      QTest::qWait(10);
    }
    settle();
    ASSERT_GT(list->model()->rowCount(list->rootIndex()), 0);
    EXPECT_TRUE(list->isVisible());
    const QAbstractItemModel& shown = *list->model();
    for (int row = 0; row < shown.rowCount(list->rootIndex()); ++row) {
      for (int column = 0; column < list->header()->count(); ++column) {
        const QString text = shown.index(row, column, list->rootIndex()).data().toString();
        EXPECT_GE(list->header()->sectionSize(column), list->fontMetrics().horizontalAdvance(text))
            << text.toStdString();
      }
    }
    // The person types the file's name and presses Enter.
    auto* name = files.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    ASSERT_NE(name, nullptr);
    name->clear();
    QTest::keyClicks(name, QString::fromStdString(file.filename().string()));
    QTest::keyClick(name, Qt::Key_Return);
  });
  run_make_list(std::vector<std::string>{}, played_, setup_);
  EXPECT_EQ(played_.opened(), 1);
  EXPECT_EQ(list_rows(3), (std::vector<std::wstring>{L"1003/1/1003/NULL/NULL/NULL/NULL/NULL/NULL"}));
}

// Return on a focused button of the file dialog presses that button, not Open with the typed name:
// the folder button goes up a folder, Cancel cancels.
TEST_F(MainWindowView, ReturnOnAFocusedButtonOfTheFileDialogPressesIt) {
  // Return on the focused up button moves one folder up and leaves the dialog open. Enter on
  // Cancel then rejects it, so nothing is imported and the file stays.
  const fs::path file = offered_in_the_file_dialog();
  played_.then([&](QDialog& dialog) {
    auto& files = dynamic_cast<QFileDialog&>(dialog);
    auto* name = files.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    auto* up = files.findChild<QToolButton*>(QStringLiteral("toParentButton"));
    auto* buttons = files.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
    ASSERT_TRUE(name && up && buttons);
    QTest::keyClicks(name, QString::fromStdString(file.filename().string()));
    using pressed = std::vector<QAbstractButton*>;
    // pressed_by_key returns the buttons the key press activated. Only the focused one may appear,
    // not Open.
    EXPECT_EQ(platform::window::pressed_by_key(files, *up, Qt::Key_Return), pressed{up});
    EXPECT_TRUE(files.isVisible());
    EXPECT_EQ(fs::path(files.directory().absolutePath().toStdString()), fs::canonical(folder_).parent_path());
    QPushButton* cancel = buttons->button(QDialogButtonBox::Cancel);
    EXPECT_EQ(platform::window::pressed_by_key(files, *cancel, Qt::Key_Enter), pressed{cancel});
    EXPECT_FALSE(files.isVisible());
    EXPECT_EQ(files.result(), QDialog::Rejected);
  });
  run_make_list(std::vector<std::string>{}, played_, setup_);
  EXPECT_EQ(played_.opened(), 1);
  EXPECT_TRUE(list_rows(3).empty());
  EXPECT_TRUE(fs::exists(file));
}

}  // namespace
}  // namespace makelist::testing
