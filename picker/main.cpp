// QM-ToolExport, the tool picker: choose a tool, a tool list or a machine, then run the export.
#include "picker/run/headless_windows.h"
#include "picker/run/run.h"
#include "picker/views/picker_windows.h"
#include "platform/system/file_size_limit.h"
#include "platform/window/application_guard.h"
#include "platform/window/message_box.h"

int main(int argc, char** argv) {
  platform::fail_writes_past_file_size_limit();
  const qmte::invocation started = ucl::program::current_invocation(argc, argv);
  // Without a display (or with QM_HEADLESS) the picker runs as it does for an unattended start: a
  // start with a mode performs its action, a start without one says why it ends.
  if (platform::window::choose_sink_kind() == platform::window::sink_kind::headless) {
    platform::window::headless_modal_kit windows = qmte::headless_windows();
    return qmte::Run(started, qmte::GetSettings(), windows);
  }
  // The application gets no arguments of ours: Qt must not take the picker's options for its own.
  platform::window::application_guard application;
  platform::window::qt_modal_kit windows;
  qmte::views::show_picker_windows(windows);
  return qmte::Run(started, qmte::GetSettings(), windows);
}
