// A port application for the picker's program tests: writes the arguments it got, one per line, to
// the file that PICKER_STUB_OUTPUT names, and ends.
#include <cstdlib>
#include <fstream>

int main(int argc, char** argv) {
  const char* output = std::getenv("PICKER_STUB_OUTPUT");
  if (output == nullptr) return 1;
  std::ofstream out(output);
  for (int i = 1; i < argc; ++i) out << argv[i] << '\n';
  return 0;
}
