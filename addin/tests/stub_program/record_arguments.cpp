// A program for the add-in's tests to start in place of another (QMMakeList, say): it records the
// arguments it received (without its own name, each closed by a NUL) in "<its path>.args" and the
// bytes of the file its first argument names, as it found that file when it started, in
// "<its path>.list" (empty when there is no such file). With QM_STUB_DELAY_MS set it first waits
// that long (10 s at most), so a test sees whether its caller waited for it. With QM_STUB_WAIT_FOR
// set it writes its process number and its caller's, separated by a blank, into "<its path>.running"
// once it has read the file and then waits until the file that variable names exists (60 s at
// most), so a test can end it or its caller while it runs. With QM_STUB_DELETE_LIST set it deletes
// the file at its end, as QMMakeList deletes a list it has read.
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>

#include "platform/process/process.h"
#include "platform/testing/process_control.h"

namespace {

// Written under another name first, so a test never reads half a record.
void record(const std::string& file, const std::string& content) {
  const std::string partial = file + ".partial";
  std::ofstream(partial, std::ios::binary) << content;
  std::filesystem::rename(partial, file);
}

void wait_for(const std::filesystem::path& file) {
  const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (!std::filesystem::exists(file) && std::chrono::steady_clock::now() < give_up)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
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
  if (const char* release = std::getenv("QM_STUB_WAIT_FOR")) {
    record(std::string(argv[0]) + ".running", std::to_string(platform::process::current_process_id()) + ' ' +
                                                  std::to_string(platform::test_support::parent_process_id()));
    wait_for(release);
  }
  std::string arguments;
  for (int i = 1; i < argc; ++i) arguments += std::string(argv[i]) + '\0';
  record(std::string(argv[0]) + ".list", list);
  record(std::string(argv[0]) + ".args", arguments);
  if (argc > 1 && std::getenv("QM_STUB_DELETE_LIST")) {
    std::error_code ignored;
    std::filesystem::remove(argv[1], ignored);
  }
  return 0;
}
