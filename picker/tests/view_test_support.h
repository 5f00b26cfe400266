#pragma once
// What the offscreen tests of the picker's windows share: the demo database and a registry of the
// test's own (picker_database), a QApplication drawing offscreen, message boxes and program starts
// that are recorded instead of shown or run, and the Qt window kit with scripts in place of a
// person. Helpers press, type into and pick from the real widgets as a user's mouse and keys do.
#include <QAbstractItemView>
#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "picker/tests/picker_test_support.h"
#include "picker/views/picker_windows.h"
#include "platform/process/process.h"
#include "platform/window/application_guard.h"
#include "platform/window/message_box.h"
#include "platform/window/played_modal_kit.h"
#include "platform/window/tests/button_presses.h"

namespace qmte::testing {

inline void settle() {
  for (int round = 0; round < 5; ++round) QApplication::processEvents();
}

inline void click(QWidget* widget) {
  ASSERT_NE(widget, nullptr);
  QTest::mouseClick(widget, Qt::LeftButton);
  settle();
}

inline void type(QWidget* widget, const QString& text) {
  ASSERT_NE(widget, nullptr);
  QTest::keyClicks(widget, text);
  settle();
}

// The dialog's push button of that caption.
inline QPushButton* button_named(QWidget& dialog, const QString& caption) {
  for (QPushButton* button : dialog.findChildren<QPushButton*>())
    if (button->text() == caption) return button;
  return nullptr;
}

inline void click_index(QAbstractItemView* view, const QModelIndex& index, bool twice = false) {
  ASSERT_TRUE(index.isValid());
  view->scrollTo(index);
  const QPoint where = view->visualRect(index).center();
  QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, where);
  // A double click is the first click and then the second one, which Qt reports as the double click.
  if (twice) QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, where);
  settle();
}

class view_test : public picker_database {
 protected:
  view_test() { views::show_picker_windows(kit_); }

  platform::window::application_guard application_;
  platform::window::recording_sink boxes_;
  platform::window::scoped_message_sink sink_{boxes_};
  platform::process::recording_runner runner_;
  platform::process::runner_override runner_scope_{runner_};
  platform::window::played_modal_kit kit_;
};

}  // namespace qmte::testing
