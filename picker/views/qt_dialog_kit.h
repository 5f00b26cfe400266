#pragma once
// The window kit over Qt Widgets: the main window and the three modal dialogs, each a thin view
// bound to its presenter. The running QApplication is the caller's (platform/window's
// application_guard).
#include <memory>

#include "picker/presenters/dialog_kit.h"

class QDialog;

namespace qmte::views {

class qt_dialog_kit : public dialog_kit {
 public:
  qt_dialog_kit();

  bool can_show_windows() const override { return true; }
  std::unique_ptr<main_view> create_main_view(main_presenter& presenter) override;
  int run_tool_search(tool_search_presenter& presenter) override;
  int run_list_picker(list_picker_presenter& presenter) override;
  int run_class_selector(class_selector_presenter& presenter) override;

 protected:
  // Runs the dialog, its presenter initialised, until the presenter ends it; returns how it ended.
  // Tests and the screenshot tool play the dialog here instead of a person.
  virtual int exec(QDialog& dialog);

 private:
  template <class Dialog, class Presenter>
  int run(Presenter& presenter);
};

}  // namespace qmte::views
