// The result dialog: its layout from the request, written out by a headless window, and the Qt
// dialog with its text, its OK button and the program window it is shown over.
#include "export/frame/result_dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <cstdlib>
#include <sstream>

#include "export/frame/program_window.h"
#include "export/frame/qt_result_dialog.h"
#include "platform/environment/environment.h"
#include "platform/window/application_guard.h"

namespace qmesprit {
namespace {

TEST(ResultDialog, TakesTheMainWindowsTitleWithoutACaptionAndHidesIconZero) {
  struct Case {
    result_dialog_request request;
    result_dialog_layout expected;
  };
  const Case cases[] = {
      {{L"done", L"Warning", program_icon_id}, {L"Warning", L"done", true}},
      {{L"done", L"", program_icon_id}, {L"QM-Esprit-Interface", L"done", true}},
      {{L"done", L"Error", 0}, {L"Error", L"done", false}},
      {{L"done", L"Error", -1}, {L"Error", L"done", false}},
  };
  for (const Case& c : cases) {
    const result_dialog_layout layout = lay_out_result_dialog(c.request, L"QM-Esprit-Interface");
    EXPECT_EQ(layout.title, c.expected.title);
    EXPECT_EQ(layout.text, c.expected.text);
    EXPECT_EQ(layout.shows_icon, c.expected.shows_icon);
  }
}

TEST(ResultDialog, HeadlessWindowWritesTheDialogAndDismissesIt) {
  std::ostringstream out;
  headless_program_window window(out);
  window.set_title(L"QM-Esprit-Interface");
  window.show();
  window.show_result({L"3 tool(s) exported\n\nExport completed successfully", L"", program_icon_id});
  EXPECT_EQ(out.str(),
            "message box \"QM-Esprit-Interface\"\n| 3 tool(s) exported\n| \n| Export completed successfully\n"
            "buttons: *OK* -> OK\n");
}

class QtResultDialog : public ::testing::Test {
 protected:
  platform::window::application_guard application_;
};

TEST_F(QtResultDialog, ShowsAReadOnlySelectableTextAndClosesWithOk) {
  QWidget frame;
  frame.setWindowTitle("QM-Esprit-Interface");
  std::wstring long_text;
  for (int i = 0; i < 200; ++i) long_text += L"Tool " + std::to_wstring(i) + L" was not exported: a long reason\n";
  msg_box_dlg dialog(lay_out_result_dialog({long_text, L"", program_icon_id}, L"QM-Esprit-Interface"), &frame);

  EXPECT_EQ(dialog.windowTitle(), "QM-Esprit-Interface");
  EXPECT_EQ(dialog.text()->toPlainText().toStdWString(), long_text);
  EXPECT_TRUE(dialog.text()->isReadOnly());
  EXPECT_TRUE(dialog.text()->textInteractionFlags() & Qt::TextSelectableByMouse);
  EXPECT_TRUE(dialog.ok_button()->isDefault());
  EXPECT_FALSE(dialog.icon()->isHidden());

  QTimer::singleShot(0, dialog.ok_button(), &QPushButton::click);
  EXPECT_EQ(dialog.exec(), QDialog::Accepted);
}

TEST_F(QtResultDialog, TheTextGrowsWithTheDialogAndTheButtonKeepsToTheCorner) {
  msg_box_dlg dialog(lay_out_result_dialog({L"done", L"Error", 0}, L""), nullptr);
  EXPECT_TRUE(dialog.icon()->isHidden());
  dialog.show();
  dialog.resize(400, 200);
  QApplication::processEvents();
  const QSize small_text = dialog.text()->size();
  const QPoint small_corner_gap =
      QPoint(dialog.width(), dialog.height()) - dialog.ok_button()->geometry().bottomRight();

  dialog.resize(800, 500);
  QApplication::processEvents();
  EXPECT_GT(dialog.text()->width(), small_text.width() + 300);
  EXPECT_GT(dialog.text()->height(), small_text.height() + 200);
  EXPECT_EQ(QPoint(dialog.width(), dialog.height()) - dialog.ok_button()->geometry().bottomRight(), small_corner_gap);
}

// The program's Qt window, as a program with a display gets it: the dialog's caption falls back to
// the window's title, and show_result returns once the dialog is dismissed.
TEST(QtProgramWindow, ShowsTheResultOverTheMainWindowAndReturnsWhenDismissed) {
  const std::string headless = std::getenv("QM_HEADLESS") ? std::getenv("QM_HEADLESS") : "";
  platform::environment::set_variable("QM_HEADLESS", "0");
  int argc = 1;
  char name[] = "QM-Esprit-Interface";
  char* argv[] = {name, nullptr};
  const auto window = make_program_window(argc, argv);
  platform::environment::set_variable("QM_HEADLESS", headless);
  ASSERT_EQ(dynamic_cast<headless_program_window*>(window.get()), nullptr);

  window->set_title(L"QM-Esprit-Interface");
  EXPECT_EQ(window->title(), L"QM-Esprit-Interface");
  window->show();
  QString shown_title;
  QPoint dialog_centre, frame_centre, screen_centre;
  QTimer::singleShot(0, [&] {
    QWidget* dialog = QApplication::activeModalWidget();
    ASSERT_NE(dialog, nullptr);
    shown_title = dialog->windowTitle();
    dialog_centre = dialog->geometry().center();
    frame_centre = dialog->parentWidget()->geometry().center();
    screen_centre = dialog->screen()->availableGeometry().center();
    dialog->findChild<QPushButton*>()->click();
  });
  window->show_result({L"3 tool(s) exported", L"", program_icon_id});
  EXPECT_EQ(shown_title, "QM-Esprit-Interface");
  // The dialog opens over the middle of the main window, and that in the middle of the screen, a
  // window frame's width aside.
  EXPECT_LE((dialog_centre - frame_centre).manhattanLength(), 8) << dialog_centre.x() << "," << dialog_centre.y();
  EXPECT_LE((frame_centre - screen_centre).manhattanLength(), 8) << frame_centre.x() << "," << frame_centre.y();
}

}  // namespace
}  // namespace qmesprit
