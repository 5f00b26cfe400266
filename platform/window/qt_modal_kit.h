#pragma once
// The modal window kit over Qt Widgets: each presenter type is shown by a QDialog of the program's
// own, made over the presenter and owned by the active window (a dialog made without an owner
// stands alone), and the file dialog is Qt's. The running QApplication is the caller's
// (application_guard.h).
#include <QDialog>
#include <memory>
#include <type_traits>

#include "platform/window/modal_kit.h"

class QWidget;

namespace platform::window {

class qt_modal_kit : public modal_kit {
 public:
  // A program whose windows this kit runs ends when its windows say so, not when Qt sees no window
  // open (as between two dialogs, or while a started program runs).
  qt_modal_kit();

  // Presenters of this type are shown by a Dialog made as dialog_type(presenter, owner), or
  // dialog_type(presenter) for a dialog that stands alone.
  template <class presenter_type, class dialog_type>
  void show_with() {
    dialogs_.add<presenter_type>([](presenter_type& presenter, QWidget* owner) -> std::unique_ptr<QDialog> {
      std::unique_ptr<dialog_type> dialog;
      if constexpr (std::is_constructible_v<dialog_type, presenter_type&, QWidget*>)
        dialog = std::make_unique<dialog_type>(presenter, owner);
      else dialog = std::make_unique<dialog_type>(presenter);
      presenter.attach(*dialog);
      return dialog;
    });
  }

  bool can_show_windows() const override { return true; }
  int run(modal_presenter& presenter) override;
  std::optional<std::filesystem::path> choose_file_to_open(const open_file_request& request) override;

 protected:
  // Runs a dialog until it ends and returns its result; tests and the screenshot tools play the
  // dialog here instead of a person.
  virtual int exec(QDialog& dialog);

 private:
  view_makers<std::unique_ptr<QDialog>, QWidget*> dialogs_;
};

}  // namespace platform::window
