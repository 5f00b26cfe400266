#pragma once
// The picker's windows over Qt Widgets: which dialog shows which presenter in the modal window
// kit (the main window and the three pickers), and the program's icon on all of them.
#include "platform/window/qt_modal_kit.h"

namespace qmte::views {

void show_picker_windows(platform::window::qt_modal_kit& kit);

}  // namespace qmte::views
