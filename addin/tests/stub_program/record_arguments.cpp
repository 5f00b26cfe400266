// A program for the add-in's tests to start in place of another (QMMakeList, say): it records the
// arguments it received (without its own name, each closed by a NUL) in "<its path>.args" and the
// bytes of the file its first argument names, as it found that file when it started, in
// "<its path>.list" (empty when there is no such file). With QM_STUB_DELAY_MS set it first waits
// that long (10 s at most), so a test sees whether its caller waited for it.
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>

namespace {

// Written under another name first, so a test never reads half a record.
void record(const std::string& file, const std::string& content) {
  const std::string partial = file + ".partial";
  std::ofstream(partial, std::ios::binary) << content;
  std::filesystem::rename(partial, file);
}

}  // namespace

int main(int argc, char** argv) {
  std::string list;
  if (argc > 1) {
    std::ifstream in(argv[1], std::ios::binary);
    list.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  if (const char* delay = std::getenv("QM_STUB_DELAY_MS")) {
    const long milliseconds = std::clamp(std::atol(delay), 0L, 10000L);
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
  }
  std::string arguments;
  for (int i = 1; i < argc; ++i) arguments += std::string(argv[i]) + '\0';
  record(std::string(argv[0]) + ".list", list);
  record(std::string(argv[0]) + ".args", arguments);
  return 0;
}
