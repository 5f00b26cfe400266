// qm-message-box <style> <caption> <text> [<button caption>...]: shows one message box with Qt and
// ends with its answer as exit code (box_program.h), for programs that cannot load Qt themselves.
// Without a box in its arguments it ends with 255, which no box answers.
#include <string>
#include <vector>

#include "platform/window/box_program.h"
#include "platform/window/qt_sink.h"

int main(int argc, char** argv) {
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  const auto request = platform::window::box_from_program_arguments(arguments);
  if (!request) return 255;
  return platform::window::qt_sink().show(*request);
}
