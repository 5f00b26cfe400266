#pragma once
// The tool-list import's windows over Qt Widgets: the main window shows the main presenter in the
// modal window kit; the kit's own file dialog asks for the file.
#include "platform/window/qt_modal_kit.h"

namespace makelist::views {

void show_makelist_windows(platform::window::qt_modal_kit& kit);

}  // namespace makelist::views
