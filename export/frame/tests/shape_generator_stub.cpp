// Stands in for the shape generator in tests: writes the arguments it was started with, one per
// line, into "<value of /P>/<value of /T>.args", and ends.
#include <fstream>
#include <string>
#include <string_view>

int main(int argc, char** argv) {
  std::string folder = ".";
  std::string tool = "no-tool";
  for (int i = 1; i + 1 < argc; ++i) {
    if (std::string_view(argv[i]) == "/P") folder = argv[i + 1];
    if (std::string_view(argv[i]) == "/T") tool = argv[i + 1];
  }
  std::ofstream out(folder + "/" + tool + ".args");
  for (int i = 1; i < argc; ++i) out << argv[i] << '\n';
  return 0;
}
