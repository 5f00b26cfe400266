#pragma once
// The tool-list import's windows where none can be shown (no display, QM_HEADLESS): the main
// window is activated in memory, so quiet mode "TRUE" still saves, and a window left waiting for a
// person counts as cancelled; so does the file dialog. Each says so on standard error.
#include "platform/window/modal_kit.h"

namespace makelist {

platform::window::headless_modal_kit headless_windows();

}  // namespace makelist
