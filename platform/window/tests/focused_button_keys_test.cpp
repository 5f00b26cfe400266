// Return and Enter on a focused button press that button in every window of the program, whatever
// the window's default button; Return in a field or on a check box stays the window's, and a host's
// own windows get the keys only while a guard of a library runs in it.
#include "platform/window/focused_button_keys.h"

#include <QCheckBox>
#include <QDialog>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include "platform/window/application_guard.h"
#include "platform/window/tests/button_presses.h"
#include "platform/window/tests/offscreen.h"

namespace platform::window {
namespace {

// A dialog as the programs make them: a default OK, a plain button that is no default one (as a
// window whose Return in a field must press nothing has them), a tool button, a check box, a field.
struct test_dialog {
  test_dialog() {
    auto* layout = new QHBoxLayout(&dialog);
    for (QWidget* widget : std::initializer_list<QWidget*>{field, check, tool, plain, ok}) layout->addWidget(widget);
    ok->setDefault(true);
    plain->setAutoDefault(false);
    tool->setFocusPolicy(Qt::StrongFocus);
    dialog.show();
    dialog.activateWindow();
    // Only the active window's widgets have the focus.
    for (int round = 0; round < 5 && !dialog.isActiveWindow(); ++round) QApplication::processEvents();
  }

  QDialog dialog;
  QLineEdit* field = new QLineEdit(&dialog);
  QCheckBox* check = new QCheckBox(QStringLiteral("Check"), &dialog);
  QToolButton* tool = new QToolButton(&dialog);
  QPushButton* plain = new QPushButton(QStringLiteral("Plain"), &dialog);
  QPushButton* ok = new QPushButton(QStringLiteral("OK"), &dialog);
};

using FocusedButtonKeys = offscreen_test;

TEST_F(FocusedButtonKeys, ReturnOrEnterPressesTheFocusedButtonOnce) {
  application_guard application;
  test_dialog d;
  using pressed = std::vector<QAbstractButton*>;
  const struct {
    const char* what;
    QWidget* focused;
    Qt::Key key;
    pressed expected;
  } cases[] = {
      {"Return on a plain button", d.plain, Qt::Key_Return, {d.plain}},
      {"Enter on a plain button", d.plain, Qt::Key_Enter, {d.plain}},
      {"Return on a tool button", d.tool, Qt::Key_Return, {d.tool}},
      {"Return on the default button", d.ok, Qt::Key_Return, {d.ok}},
      {"Enter on the default button", d.ok, Qt::Key_Enter, {d.ok}},
      {"Space on a plain button", d.plain, Qt::Key_Space, {d.plain}},
      // Where no button has the focus, Return is the window's: its default button.
      {"Return in a field", d.field, Qt::Key_Return, {d.ok}},
      {"Return on a check box", d.check, Qt::Key_Return, {d.ok}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(pressed_by_key(d.dialog, *c.focused, c.key), c.expected);
  }
  EXPECT_FALSE(d.check->isChecked());

  // A held key presses once; its repeats press no other button either.
  pressed seen;
  QObject::connect(d.plain, &QPushButton::clicked, [&] { seen.push_back(d.plain); });
  QObject::connect(d.ok, &QPushButton::clicked, [&] { seen.push_back(d.ok); });
  d.plain->setFocus();
  for (bool repeat : {false, true, true}) {
    QKeyEvent held(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QString(), repeat);
    QApplication::sendEvent(d.plain, &held);
  }
  EXPECT_EQ(seen, pressed{d.plain});
}

TEST_F(FocusedButtonKeys, TheHostsWindowsGetTheKeysOnlyWhileALibrarysGuardRuns) {
  host_application host;
  test_dialog d;
  {
    application_guard library;
    { application_guard nested; }
    EXPECT_EQ(pressed_by_key(d.dialog, *d.plain, Qt::Key_Return), std::vector<QAbstractButton*>{d.plain})
        << "an inner guard leaves the keys to the outer one";
  }
  EXPECT_EQ(pressed_by_key(d.dialog, *d.plain, Qt::Key_Return), std::vector<QAbstractButton*>{d.ok})
      << "outside a guard the host's dialog keeps Return for its default button";
}

}  // namespace
}  // namespace platform::window
