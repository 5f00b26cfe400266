#pragma once
// The Qt window kit with a script in place of the person: each dialog is shown, the script plays it
// (clicks, types, selects, grabs it), and a dialog the script left open is cancelled. The offscreen
// tests and the screenshot tool drive the real dialogs this way.
#include <QApplication>
#include <QDialog>
#include <functional>
#include <vector>

#include "picker/views/qt_dialog_kit.h"

namespace qmte::views {

class played_dialog_kit : public qt_dialog_kit {
 public:
  using script = std::function<void(QDialog&)>;

  // The script for the next dialogs, in the order they open; a dialog without one is cancelled.
  void then(script next) { scripts_.push_back(std::move(next)); }
  int opened() const { return opened_; }

 protected:
  int exec(QDialog& dialog) override {
    const std::size_t index = static_cast<std::size_t>(opened_++);
    dialog.setResult(0);
    dialog.show();
    QApplication::processEvents();
    if (index < scripts_.size() && scripts_[index]) scripts_[index](dialog);
    if (dialog.isVisible()) dialog.reject();
    return dialog.result();
  }

 private:
  std::vector<script> scripts_;
  int opened_ = 0;
};

}  // namespace qmte::views
