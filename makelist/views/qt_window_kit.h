#pragma once
// The window kit over Qt Widgets: the main window and the open-file dialog. The running
// QApplication is the caller's (platform/window's application_guard).
#include "makelist/window/window_kit.h"

class QDialog;

namespace makelist::views {

class qt_window_kit : public window_kit {
 public:
  window_end run_main_window(main_presenter& presenter) override;
  std::optional<std::filesystem::path> ShowOpenDialog(const open_file_request& request) override;

 protected:
  // Runs a dialog until it ends and returns its result; tests play the dialog here instead of a
  // person.
  virtual int exec(QDialog& dialog);
};

}  // namespace makelist::views
