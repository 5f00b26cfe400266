// Stands in for the shape generator in tests: writes the arguments it was started with, one per
// line, into "<value of /P>/<value of /T>.args", and, as the shape generator does, the tool's shape
// file "<value of /P>/<value of /Prefix><value of /T>.dxf" (".geo" with /GEO), and ends.
#include <fstream>
#include <string>
#include <string_view>

int main(int argc, char** argv) {
  std::string folder = ".";
  std::string tool = "no-tool";
  std::string prefix;
  std::string extension = ".dxf";
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    const bool has_value = i + 1 < argc;
    if (argument == "/P" && has_value) folder = argv[i + 1];
    if (argument == "/T" && has_value) tool = argv[i + 1];
    if (argument == "/Prefix" && has_value) prefix = argv[i + 1];
    if (argument == "/GEO") extension = ".geo";
  }
  std::ofstream out(folder + "/" + tool + ".args");
  for (int i = 1; i < argc; ++i) out << argv[i] << '\n';
  std::ofstream(folder + "/" + prefix + tool + extension) << "shape of " << tool << '\n';
  return 0;
}
