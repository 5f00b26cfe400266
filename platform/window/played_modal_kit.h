#pragma once
// The Qt window kit with a script in place of the person: each dialog is shown, the script plays it
// (clicks, types, selects, grabs it), and a dialog the script left open is cancelled. Offscreen
// tests and the screenshot tools drive the real dialogs this way.
#include <QApplication>
#include <QDialog>
#include <deque>
#include <functional>

#include "platform/window/qt_modal_kit.h"

namespace platform::window {

class played_modal_kit : public qt_modal_kit {
 public:
  using script = std::function<void(QDialog&)>;

  // The script for the next dialog to open; a dialog without one is cancelled.
  void then(script next) { scripts_.push_back(std::move(next)); }
  // How many dialogs were shown.
  int opened() const { return opened_; }

 protected:
  int exec(QDialog& dialog) override {
    ++opened_;
    dialog.setResult(0);
    dialog.show();
    settle();
    if (!scripts_.empty()) {
      const script next = std::move(scripts_.front());
      scripts_.pop_front();
      if (next) next(dialog);
      settle();
    }
    if (dialog.isVisible()) dialog.reject();
    if (dialog.isVisible()) dialog.done(QDialog::Rejected);  // a dialog whose presenter keeps it open on reject
    return dialog.result();
  }

 private:
  static void settle() {
    for (int round = 0; round < 5; ++round) QApplication::processEvents();
  }

  std::deque<script> scripts_;
  int opened_ = 0;
};

}  // namespace platform::window
