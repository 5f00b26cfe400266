// The result dialog: its layout from the request, written out by a headless window, and the Qt
// dialog with its text, its OK button and the program window it is shown over.
#include "export/frame/result_dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QAbstractTextDocumentLayout>
#include <QLabel>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <sstream>
#include <vector>

#include "export/frame/program_window.h"
#include "export/frame/qt_result_dialog.h"
#include "platform/environment/environment.h"
#include "platform/window/application_guard.h"
#include "platform/window/tests/button_presses.h"

namespace qmesprit {
namespace {

TEST(ResultDialog, TakesTheMainWindowsTitleWithoutACaptionAndHidesIconZero) {
  struct test_case {
    result_dialog_request request;
    result_dialog_layout expected;
  };
  const test_case cases[] = {
      {{L"done", L"Warning", program_icon_id}, {L"Warning", L"done", true}},
      {{L"done", L"", program_icon_id}, {L"QM-Esprit-Interface", L"done", true}},
      {{L"done", L"Error", 0}, {L"Error", L"done", false}},
      {{L"done", L"Error", -1}, {L"Error", L"done", false}},
  };
  for (const test_case& c : cases) {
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

// A warning line about `pixels` wide in the dialog's text, as the run writes one for a tool with a
// long reason.
std::wstring warning_line(int pixels) {
  const QFontMetrics metrics = QPlainTextEdit().fontMetrics();
  QString line = QStringLiteral("Tool 1001 was not exported:");
  const QStringList reason = QStringLiteral("no rule of the export takes this type").split(QLatin1Char(' '));
  for (int word = 0; metrics.horizontalAdvance(line) < pixels; ++word)
    line += QLatin1Char(' ') + reason[word % reason.size()];
  return line.toStdWString();
}

// How much of the text area's lines hides beyond its right edge.
int hidden_beyond_the_edge(const msg_box_dlg& dialog) {
  const QPlainTextEdit& text = *dialog.text();
  int widest = 0;
  for (QTextBlock block = text.document()->begin(); block.isValid(); block = block.next())
    widest = std::max(widest,
                      static_cast<int>(std::ceil(text.document()->documentLayout()->blockBoundingRect(block).width())));
  return std::max(widest - text.viewport()->width(), text.horizontalScrollBar()->maximum());
}

// A result whose last line is a warning of some screen widths, and whether that line wraps.
struct long_line_case {
  const char* what;
  double screens;  // the line's width in screen widths
  bool wraps;
};
constexpr long_line_case long_line_cases[] = {
    {"a short line", 0.1, false},
    {"a line wider than the usual dialog, narrower than the screen", 0.8, false},
    {"a line wider than the screen", 2.5, true},
};

std::wstring long_line_message(const long_line_case& c, int screen_width) {
  return L"1 tool(s) exported\n\nExport completed with warnings:\n\n" +
         warning_line(static_cast<int>(c.screens * screen_width));
}

TEST_F(QtResultDialog, EveryLineIsReadWithoutScrollingSideways) {
  const int screen_width = QApplication::primaryScreen()->availableGeometry().width();
  for (const long_line_case& c : long_line_cases) {
    SCOPED_TRACE(c.what);
    const std::wstring message = long_line_message(c, screen_width);
    msg_box_dlg dialog(lay_out_result_dialog({message, L"Warning", program_icon_id}, L""), nullptr);
    dialog.show();
    QApplication::processEvents();
    EXPECT_LE(dialog.width(), screen_width);
    EXPECT_LE(hidden_beyond_the_edge(dialog), 0);
    const QTextBlock last = dialog.text()->document()->lastBlock();
    EXPECT_EQ(last.layout()->lineCount() > 1, c.wraps) << last.layout()->lineCount();
    // A dialog made for a short text keeps its usual size.
    if (c.screens < 0.5) {
      EXPECT_EQ(dialog.width(), 560);
    }
  }
}

// The program's Qt window, as a program with a display gets it.
class QtProgramWindow : public ::testing::Test {
 protected:
  QtProgramWindow() {
    const std::string headless = std::getenv("QM_HEADLESS") ? std::getenv("QM_HEADLESS") : "";
    platform::environment::set_variable("QM_HEADLESS", "0");
    window_ = make_program_window(argc_, argv_);
    platform::environment::set_variable("QM_HEADLESS", headless);
  }

  // The program's frame, shown or not.
  static QMainWindow* frame_window() {
    for (QWidget* widget : QApplication::topLevelWidgets())
      if (auto* main = qobject_cast<QMainWindow*>(widget)) return main;
    return nullptr;
  }

  // The windows on the screen.
  static std::vector<QWidget*> shown_windows() {
    std::vector<QWidget*> shown;
    for (QWidget* widget : QApplication::topLevelWidgets())
      if (widget->isVisible()) shown.push_back(widget);
    return shown;
  }

  int argc_ = 1;
  char name_[20] = "QM-Esprit-Interface";
  char* argv_[2] = {name_, nullptr};
  std::unique_ptr<program_window> window_;
};

// The result is the main window's content: one window on the screen, in its middle, with the
// dialog's caption (the program's title when it has none), and show_result returns once the
// result is dismissed, by OK or by the window's close box.
TEST_F(QtProgramWindow, ShowsTheResultAsTheMainWindowsContentAndReturnsWhenDismissed) {
  ASSERT_EQ(dynamic_cast<headless_program_window*>(window_.get()), nullptr);
  window_->set_title(L"QM-Esprit-Interface");
  EXPECT_EQ(window_->title(), L"QM-Esprit-Interface");
  window_->show();
  ASSERT_EQ(shown_windows().size(), 1u);

  enum class dismissed { by_ok, by_close_box, by_return_on_ok, by_enter_on_ok };
  struct test_case {
    const char* what;
    std::wstring caption;
    QString shown_title;
    dismissed how;
  };
  const test_case cases[] = {
      {"a warning dismissed with OK", L"Warning", "Warning", dismissed::by_ok},
      {"a result without a caption", L"", "QM-Esprit-Interface", dismissed::by_ok},
      {"an error dismissed with the close box", L"Error", "Error", dismissed::by_close_box},
      {"a warning dismissed with Return on OK", L"Warning", "Warning", dismissed::by_return_on_ok},
      {"a warning dismissed with Enter on OK", L"Warning", "Warning", dismissed::by_enter_on_ok},
  };
  for (const test_case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<QWidget*> windows;
    QString title;
    bool holds_the_result = false;
    QRect frame, screen;
    QTimer::singleShot(0, [&] {
      windows = shown_windows();
      auto* main = windows.empty() ? nullptr : qobject_cast<QMainWindow*>(windows.front());
      auto* dialog = main ? dynamic_cast<msg_box_dlg*>(main->centralWidget()) : nullptr;
      if (main) {
        title = main->windowTitle();
        holds_the_result = dialog != nullptr;
        frame = main->geometry();
        screen = main->screen()->availableGeometry();
      }
      if (dialog) {
        EXPECT_EQ(dialog->text()->toPlainText(), "3 tool(s) exported");
      }
      if (dialog && c.how == dismissed::by_close_box) {
        main->close();
      } else if (dialog && c.how != dismissed::by_ok) {
        const Qt::Key key = c.how == dismissed::by_return_on_ok ? Qt::Key_Return : Qt::Key_Enter;
        EXPECT_EQ(platform::window::pressed_by_key(*main, *dialog->ok_button(), key),
                  std::vector<QAbstractButton*>{dialog->ok_button()});
      } else if (dialog) {
        dialog->ok_button()->click();
      } else {
        // A dialog elsewhere: dismissed all the same, so the test ends.
        for (QWidget* shown : windows)
          if (auto* other = qobject_cast<QDialog*>(shown)) other->accept();
      }
    });
    window_->show_result({L"3 tool(s) exported", c.caption, program_icon_id});
    ASSERT_EQ(windows.size(), 1u);
    EXPECT_EQ(title, c.shown_title);
    EXPECT_TRUE(holds_the_result);
    // In the middle of the screen, a window frame's width aside.
    EXPECT_LE((frame.center() - screen.center()).manhattanLength(), 8) << frame.x() << "," << frame.y();
    // Once dismissed, the frame has the program's title again.
    ASSERT_NE(frame_window(), nullptr);
    EXPECT_EQ(frame_window()->windowTitle().toStdString(), "QM-Esprit-Interface");
  }
}

// The result as the main window's content shows every line as the dialog alone does: whole, as
// far as the screen allows, and wrapped only when the line is wider than the screen.
TEST_F(QtProgramWindow, EveryLineIsReadWithoutScrollingSideways) {
  window_->set_title(L"QM-Esprit-Interface");
  window_->show();
  const int screen_width = QApplication::primaryScreen()->availableGeometry().width();
  for (const long_line_case& c : long_line_cases) {
    SCOPED_TRACE(c.what);
    bool holds_the_result = false;
    int frame_width = 0;
    int hidden = 0;
    int last_lines = 0;
    QTimer::singleShot(0, [&] {
      QApplication::processEvents();
      QMainWindow* main = frame_window();
      auto* dialog = main ? dynamic_cast<msg_box_dlg*>(main->centralWidget()) : nullptr;
      if (dialog) {
        holds_the_result = true;
        frame_width = main->frameGeometry().width();
        hidden = hidden_beyond_the_edge(*dialog);
        last_lines = dialog->text()->document()->lastBlock().layout()->lineCount();
        dialog->ok_button()->click();
      } else {
        // A dialog elsewhere: dismissed all the same, so the test ends.
        for (QWidget* shown : shown_windows())
          if (auto* other = qobject_cast<QDialog*>(shown)) other->accept();
      }
    });
    window_->show_result({long_line_message(c, screen_width), L"Warning", program_icon_id});
    ASSERT_TRUE(holds_the_result);
    EXPECT_LE(frame_width, screen_width);
    EXPECT_LE(hidden, 0);
    EXPECT_EQ(last_lines > 1, c.wraps) << last_lines;
  }
}

}  // namespace
}  // namespace qmesprit
