#pragma once
// Which buttons of a window a key pressed, for the tests that drive real windows by their keys.
#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QWidget>
#include <vector>

namespace platform::window {

// Return and Enter as a person types them: Enter is the keypad's.
inline Qt::KeyboardModifiers keypad_of(Qt::Key key) {
  return key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier;
}

// The key typed into the widget after it took the focus, and every button of the window that was
// clicked then, in the order clicked (a button twice when clicked twice).
inline std::vector<QAbstractButton*> pressed_by_key(QWidget& window, QWidget& focused, Qt::Key key) {
  std::vector<QAbstractButton*> pressed;
  std::vector<QMetaObject::Connection> listening;
  for (QAbstractButton* button : window.findChildren<QAbstractButton*>())
    listening.push_back(
        QObject::connect(button, &QAbstractButton::clicked, [&pressed, button] { pressed.push_back(button); }));
  focused.setFocus();
  for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
    QKeyEvent typed(type, key, keypad_of(key));
    QApplication::sendEvent(&focused, &typed);
  }
  for (int round = 0; round < 5; ++round) QApplication::processEvents();
  for (const QMetaObject::Connection& connection : listening) QObject::disconnect(connection);
  return pressed;
}

}  // namespace platform::window
