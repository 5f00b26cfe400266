#include "picker/views/qt_dialog_kit.h"

#include <QApplication>

#include "picker/core/guarded_handler.h"
#include "picker/views/action_pictures.h"
#include "picker/views/class_selector_dialog.h"
#include "picker/views/list_picker_dialog.h"
#include "picker/views/main_window.h"
#include "picker/views/tool_search_dialog.h"
#include "platform/window/message_box.h"

namespace qmte::views {

qt_dialog_kit::qt_dialog_kit() {
  // The picker ends when its main window closes, not when Qt sees no window open (as between a
  // picker dialog and the port application of a start with a mode).
  QApplication::setQuitOnLastWindowClosed(false);
  QApplication::setWindowIcon(program_icon());
}

std::unique_ptr<main_view> qt_dialog_kit::create_main_view(main_presenter& presenter) {
  return std::make_unique<main_window>(presenter);
}

template <class Dialog, class Presenter>
int qt_dialog_kit::run(Presenter& presenter) {
  // Owned by the active window, as the dialogs of the main window are.
  Dialog dialog(presenter, QApplication::activeWindow());
  presenter.attach(dialog);
  if (!run_guarded(dialog.parentWidget(), [&] { presenter.initialize(); })) return platform::window::IDCANCEL;
  return exec(dialog);
}

int qt_dialog_kit::run_tool_search(tool_search_presenter& presenter) { return run<tool_search_dialog>(presenter); }

int qt_dialog_kit::run_list_picker(list_picker_presenter& presenter) { return run<list_picker_dialog>(presenter); }

int qt_dialog_kit::run_class_selector(class_selector_presenter& presenter) {
  return run<class_selector_dialog>(presenter);
}

int qt_dialog_kit::exec(QDialog& dialog) { return dialog.exec(); }

}  // namespace qmte::views
