#pragma once
// Return, and Enter on the keypad, on a focused push or tool button press that button, in every
// window of the program, as a person who tabbed to a button expects. Qt leaves the key to a button
// only when the button is its dialog's default one; any other passes it on to its window, which
// then presses its default button, or nothing. Return in a field stays the window's own affair.
// The application guard puts this on the application for its scope (application_guard.h).
#include <QObject>
#include <memory>

namespace platform::window {

class focused_button_keys final : public QObject {
 public:
  // Filters the key presses of the application's widgets, as the application's child.
  explicit focused_button_keys(QObject& application);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
};

// The filter on the application, or nothing when one is on it already (put there by a guard whose
// scope holds this one's). Deleting it takes it off.
std::unique_ptr<focused_button_keys> press_focused_buttons(QObject& application);

}  // namespace platform::window
