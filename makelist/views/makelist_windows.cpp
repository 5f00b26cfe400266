/*
 * Runs the main presenter through the modal kit, with main_window as its view.
 */
#include "makelist/views/makelist_windows.h"

#include "makelist/views/main_window.h"

namespace makelist::views {

void show_makelist_windows(platform::window::qt_modal_kit& kit) { kit.show_with<main_presenter, main_window>(); }

}  // namespace makelist::views
