// QMxTShape: writes the contour file of a tool, or of every tool of a tool list, from the
// Quillmark database. It reports through message boxes only; the exit code is always 0.
#include <string>
#include <vector>

#include "shapegen/program/shape_generator.h"

int main(int argc, char** argv) {
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  shapegen::run_shape_generator(arguments);
  return 0;
}
