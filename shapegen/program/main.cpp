// QMxTShape: writes the contour file of a tool, or of every tool of a tool list, from the
// Quillmark database. It reports through message boxes only; the exit code is always 0.
#include <string>
#include <vector>

#include "platform/system/file_size_limit.h"
#include "platform/system/heap_reserve.h"
#include "shapegen/program/shape_generator.h"

int main(int argc, char** argv) {
  platform::fail_writes_past_file_size_limit();
  // The export starts the program once for every tool; a tool's run takes about 300 KiB of heap.
  platform::reserve_heap(320 * 1024);
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  shapegen::run_shape_generator(arguments);
  return 0;
}
