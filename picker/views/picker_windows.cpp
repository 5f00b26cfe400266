/*
 * Sets the application icon, then, through show_with, pairs each of four presenters with its
 * dialog type in the kit: main window, tool search, list picker and class selector.
 */
#include "picker/views/picker_windows.h"

#include <QApplication>

#include "picker/views/action_pictures.h"
#include "picker/views/class_selector_dialog.h"
#include "picker/views/list_picker_dialog.h"
#include "picker/views/main_window.h"
#include "picker/views/tool_search_dialog.h"

namespace qmte::views {

void show_picker_windows(platform::window::qt_modal_kit& kit) {
  QApplication::setWindowIcon(program_icon());
  kit.show_with<main_presenter, main_window>();
  kit.show_with<tool_search_presenter, tool_search_dialog>();
  kit.show_with<list_picker_presenter, list_picker_dialog>();
  kit.show_with<class_selector_presenter, class_selector_dialog>();
}

}  // namespace qmte::views
