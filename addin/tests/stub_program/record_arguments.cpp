// A program for the add-in's tests to start: it writes the arguments it received (without its own
// name), each closed by a NUL, into the file beside itself named "<its path>.args". With
// QM_STUB_DELAY_MS set it first waits that long (10 s at most), so a test sees whether its caller
// waited for it.
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

int main(int argc, char** argv) {
  if (const char* delay = std::getenv("QM_STUB_DELAY_MS")) {
    const long milliseconds = std::clamp(std::atol(delay), 0L, 10000L);
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
  }
  std::string content;
  for (int i = 1; i < argc; ++i) content += std::string(argv[i]) + '\0';
  const std::filesystem::path record = std::string(argv[0]) + ".args";
  const std::filesystem::path partial = std::string(argv[0]) + ".partial";
  std::ofstream(partial, std::ios::binary) << content;
  std::filesystem::rename(partial, record);  // the test never sees half a record
  return 0;
}
