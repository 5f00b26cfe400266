#include <iostream>

#include "export/frame/program_window.h"
#include "platform/window/message_box.h"

namespace qmesprit {

headless_program_window::headless_program_window() : out_(&std::cerr) {}
headless_program_window::headless_program_window(std::ostream& out) : out_(&out) {}

// The dialog has one OK button and a text, as a message box has: the window kit's headless form
// writes it.
void headless_program_window::show_result(const result_dialog_request& request) {
  const result_dialog_layout dialog = lay_out_result_dialog(request, title_);
  platform::window::headless_sink(*out_).show({.text = dialog.text, .caption = dialog.title});
}

}  // namespace qmesprit
