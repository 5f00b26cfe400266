// QMMakeList, the tool-list import: writes an ESPRIT tool list from a tool-list file into the
// Quillmark database. It reports through message boxes, and through its exit status to a script
// that runs it: 0 only when the list was written (run_make_list).
#include <string>
#include <vector>

#include "makelist/startup/program.h"
#include "makelist/views/makelist_windows.h"
#include "makelist/window/headless_windows.h"
#include "platform/system/file_size_limit.h"
#include "platform/window/application_guard.h"
#include "platform/window/message_box.h"

int main(int argc, char** argv) {
  platform::fail_writes_past_file_size_limit();
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  const makelist::run_setup setup = makelist::installed_setup();
  // Without a display (or with QM_HEADLESS) no window waits: quiet mode still imports.
  if (platform::window::choose_sink_kind() == platform::window::sink_kind::headless) {
    platform::window::headless_modal_kit windows = makelist::headless_windows();
    return makelist::run_make_list(arguments, windows, setup);
  }
  // The application gets no arguments of ours: Qt must not take a path for one of its options.
  platform::window::application_guard application;
  platform::window::qt_modal_kit windows;
  makelist::views::show_makelist_windows(windows);
  return makelist::run_make_list(arguments, windows, setup);
}
