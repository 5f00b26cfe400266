// qm-message-box <style> <caption> <text> [<button caption>...]: shows one message box with Qt and
// ends with its answer as exit code (box_program.h), for programs that cannot load Qt themselves.
// Without a display (or with QM_HEADLESS) the box goes to standard error and is answered with its
// default button, as every program's boxes are. Without a box in its arguments it ends with 255,
// which no box answers.
#include <string>
#include <vector>

#include "platform/window/box_program.h"
#include "platform/window/message_box.h"
#include "platform/window/qt_sink.h"

int main(int argc, char** argv) {
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  const auto request = platform::window::box_from_program_arguments(arguments);
  if (!request) return 255;
  if (platform::window::choose_sink_kind() == platform::window::sink_kind::headless)
    return platform::window::headless_sink().show(*request);
  return platform::window::qt_sink().show(*request);
}
