#pragma once
// The message sink that shows real boxes: a modal QMessageBox, owned by the request's owner
// window. It uses the running QApplication, or creates one for the time the box is shown.
#include "platform/window/message_box.h"

namespace platform::window {

class qt_sink final : public message_sink {
 public:
  int show(const message_box_request& request) override;
};

}  // namespace platform::window

// The library's one Qt sink, looked up by name by the window kit's core (qm_window_qt_sink).
extern "C" platform::window::message_sink* qm_window_qt_sink();
